#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A calendar date and wall-clock time of day, split into fields.
struct CivilTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int64_t subsecondTicks = 0;  // 0 .. DateTime::kTicksPerSecond - 1

  bool operator==(const CivilTime&) const = default;
};

// A local wall-clock date-time, counted in 100-ns ticks from 0001-01-01 00:00:00 up to
// 9999-12-31 23:59:59.9999999. It carries no offset: what it means depends on the device's clock.
class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

  constexpr DateTime() = default;

  // No value outside the representable years 1..9999 or for an impossible date.
  static std::optional<DateTime> FromTicks(int64_t ticks);
  static std::optional<DateTime> FromCivil(const CivilTime& civil);

  int64_t Ticks() const { return ticks_; }
  CivilTime ToCivil() const;
  std::optional<DateTime> PlusSeconds(double seconds) const;

  // The save's text for this local time: the instant as UTC ticks (local ticks minus the device's
  // current offset) with the local-time kind bits on top, printed as a signed decimal. The kind
  // bit 63 makes every such text negative.
  std::string Encode(int64_t utcOffsetSeconds) const;
  // Reads a text written by Encode, shifting the instant to the device's current offset. No value
  // for empty or malformed text, or for an instant outside the representable range.
  static std::optional<DateTime> Decode(std::string_view text, int64_t utcOffsetSeconds);

  friend auto operator<=>(const DateTime&, const DateTime&) = default;

 private:
  explicit constexpr DateTime(int64_t ticks) : ticks_(ticks) {}

  int64_t ticks_ = 0;
};

// to - from, in seconds with fraction (negative when to is earlier).
double SecondsBetween(DateTime from, DateTime to);

// "YYYY-MM-DDTHH:MM:SS", with ".fffffff" appended when the time has a sub-second part.
std::string FormatDateTime(DateTime time);

}  // namespace engine
