#pragma once

#include <string>
#include <string_view>

#include "engine/time/clock.h"
#include "engine/time/zoned_time.h"

namespace engine {

// A clock that stands still until told otherwise, for tests and the automation driver.
class FakeClock final : public Clock {
 public:
  // Starts at 2026-01-01T12:00:00+09:00.
  FakeClock();

  DateTime Now() const override { return now_.local; }
  int64_t UtcOffsetSeconds() const override { return now_.utcOffsetSeconds; }

  void Set(const ZonedTime& now) { now_ = now; }
  // Takes "YYYY-MM-DDTHH:MM:SS±HH:MM". On bad text the clock keeps its time, and error (when given)
  // receives the reason.
  bool Set(std::string_view text, std::string* error = nullptr);
  // Moves the local time; negative seconds go back. False (clock unchanged) when the result would
  // leave the years 1..9999.
  bool Advance(double seconds);

  ZonedTime Reading() const { return now_; }

 private:
  ZonedTime now_;
};

}  // namespace engine
