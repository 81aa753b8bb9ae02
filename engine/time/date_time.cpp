/*
 * Implements local date-times as a single count of 100-ns ticks, with conversions to calendar
 * fields, to the save's text and to a readable form. Construction goes through FromTicks or
 * FromCivil, which refuse values outside years 1 to 9999, so the other methods can rely on ticks
 * between 0 and kMaxTicks. Offsets are not stored; Encode and Decode take them as arguments to
 * move between local time and UTC.
 */
#include "engine/time/date_time.h"

#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

constexpr int64_t kTicksPerDay = DateTime::kTicksPerSecond * 86'400;
constexpr uint64_t kLocalKindBit = uint64_t{1} << 63;
// Keeps the low 62 bits and drops the two kind bits. kMaxTicks is about 3.16e18, below 2^62 at
// about 4.61e18, so each valid tick count fits.
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;

// Days from 0001-01-01 to the given civil date.
int64_t DaysFromYearOne(std::chrono::year_month_day date) {
  using namespace std::chrono;
  constexpr sys_days kYearOne = year{1} / January / 1;
  return (sys_days{date} - kYearOne).count();
}

bool InRange(int64_t ticks) {
  return ticks >= 0 && ticks <= DateTime::kMaxTicks;
}

std::optional<int64_t> OffsetTicks(int64_t utcOffsetSeconds) {
  int64_t ticks = 0;
  // An offset beyond roughly 9.2e11 seconds does not fit in 64-bit ticks; callers get no value
  // instead of a wrapped one.
  if (__builtin_mul_overflow(utcOffsetSeconds, DateTime::kTicksPerSecond, &ticks)) {
    return std::nullopt;
  }
  return ticks;
}

}  // namespace

std::optional<DateTime> DateTime::FromTicks(int64_t ticks) {
  if (!InRange(ticks)) return std::nullopt;
  return DateTime(ticks);
}

std::optional<DateTime> DateTime::FromCivil(const CivilTime& c) {
  using namespace std::chrono;
  const year_month_day date{year{c.year}, month{static_cast<unsigned>(c.month)},
                            day{static_cast<unsigned>(c.day)}};
  // date.ok() turns away days that the month lacks, such as 30 February, taking leap years into
  // account.
  if (c.year < 1 || c.year > 9999 || c.month < 1 || c.day < 1 || !date.ok()) return std::nullopt;
  if (c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 || c.second < 0 || c.second > 59 ||
      c.subsecondTicks < 0 || c.subsecondTicks >= kTicksPerSecond) {
    return std::nullopt;
  }
  const int64_t seconds = (c.hour * 60 + c.minute) * 60 + c.second;
  return DateTime(DaysFromYearOne(date) * kTicksPerDay + seconds * kTicksPerSecond +
                  c.subsecondTicks);
}

CivilTime DateTime::ToCivil() const {
  using namespace std::chrono;
  constexpr sys_days kYearOne = year{1} / January / 1;
  const year_month_day date{kYearOne + days{ticks_ / kTicksPerDay}};
  // Ticks are never negative, so division and remainder split cleanly into day and time of day.
  // For 35,112 seconds the fields below come to 9 hours, 585 % 60 = 45 minutes and 12 seconds.
  const int64_t inDay = ticks_ % kTicksPerDay;
  const int64_t seconds = inDay / kTicksPerSecond;
  return CivilTime{static_cast<int>(date.year()),
                   static_cast<int>(static_cast<unsigned>(date.month())),
                   static_cast<int>(static_cast<unsigned>(date.day())),
                   static_cast<int>(seconds / 3600),
                   static_cast<int>(seconds / 60 % 60),
                   static_cast<int>(seconds % 60),
                   inDay % kTicksPerSecond};
}

std::optional<DateTime> DateTime::PlusSeconds(double seconds) const {
  const double delta = seconds * static_cast<double>(kTicksPerSecond);
  // Anything beyond the whole range cannot land inside it; this also keeps llround defined.
  if (!std::isfinite(delta) || std::fabs(delta) > static_cast<double>(kMaxTicks)) {
    return std::nullopt;
  }
  // Both terms are at most about kMaxTicks in size, so the sum fits in 64 bits, and FromTicks then
  // refuses a result outside the calendar.
  return FromTicks(ticks_ + std::llround(delta));
}

std::string DateTime::Encode(int64_t utcOffsetSeconds) const {
  const std::optional<int64_t> offset = OffsetTicks(utcOffsetSeconds);
  int64_t utc = 0;
  if (!offset || __builtin_sub_overflow(ticks_, *offset, &utc)) {
    // Local minus a huge positive offset lies before the calendar, and minus a huge negative one
    // after it, so the nearer end is chosen.
    utc = utcOffsetSeconds > 0 ? 0 : kMaxTicks;
  }
  // Only the first and last hours of the calendar can leave the range; pin them to its ends so
  // the kind bits are never disturbed.
  if (utc < 0) utc = 0;
  if (utc > kMaxTicks) utc = kMaxTicks;
  const auto encoded = std::bit_cast<int64_t>(static_cast<uint64_t>(utc) | kLocalKindBit);
  return std::to_string(encoded);
}

std::optional<DateTime> DateTime::Decode(std::string_view text, int64_t utcOffsetSeconds) {
  int64_t encoded = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, encoded);
  // The whole text must be one number; leading spaces or trailing characters give no value.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  // The kind bits are discarded unread, so the remaining ticks are taken as UTC whatever they say.
  // Text encoded at +09:00 and decoded at offset 0 reads nine hours earlier.
  const auto utc = static_cast<int64_t>(std::bit_cast<uint64_t>(encoded) & kTicksMask);
  const std::optional<int64_t> offset = OffsetTicks(utcOffsetSeconds);
  int64_t local = 0;
  if (!offset || __builtin_add_overflow(utc, *offset, &local)) return std::nullopt;
  return FromTicks(local);
}

double SecondsBetween(DateTime from, DateTime to) {
  // Subtracting as integers first keeps the difference exact; converting each count to double
  // beforehand would lose ticks.
  return static_cast<double>(to.Ticks() - from.Ticks()) /
         static_cast<double>(DateTime::kTicksPerSecond);
}

std::string FormatDateTime(DateTime time) {
  const CivilTime c = time.ToCivil();
  char text[40];
  int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month,
                             c.day, c.hour, c.minute, c.second);
  if (c.subsecondTicks != 0) {
    // Padding to seven digits keeps the fraction's place value: 5,000 ticks print as .0005000.
    std::snprintf(text + length, sizeof text - static_cast<size_t>(length), ".%07lld",
                  static_cast<long long>(c.subsecondTicks));
  }
  return text;
}

}  // namespace engine
