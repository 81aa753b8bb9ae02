/*
 * Keeps one settable reading; parsing and moving both produce a separate result first, so a
 * failure leaves now_ untouched.
 */
#include "engine/time/fake_clock.h"

namespace engine {

FakeClock::FakeClock() {
  Set(ZonedTime{*DateTime::FromCivil({2026, 1, 1, 12, 0, 0, 0}), 9 * 3600});
}

bool FakeClock::Set(std::string_view text, std::string* error) {
  ZonedTimeParse parsed = ParseZonedTime(text);
  if (!parsed.value) {
    if (error) *error = std::move(parsed.error);
    return false;
  }
  now_ = *parsed.value;
  return true;
}

bool FakeClock::Advance(double seconds) {
  const std::optional<DateTime> moved = now_.local.PlusSeconds(seconds);
  if (!moved) return false;
  // The UTC offset stays as it was; only the local time moves.
  now_.local = *moved;
  return true;
}

}  // namespace engine
