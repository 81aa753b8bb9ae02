/*
 * Converts between text and a local time with its UTC offset. Parsing reads the date and time at
 * fixed positions, then walks an optional fraction and the offset with a moving index, and leaves
 * calendar checks to DateTime::FromCivil at the end. The first problem found ends the parse with a
 * message that quotes the input.
 */
#include "engine/time/zoned_time.h"

#include <cstdio>
#include <cstdlib>

#include "engine/text/quote.h"

namespace engine {
namespace {

constexpr int64_t kMaxOffsetSeconds = 14 * 3600;

// Reads exactly count decimal digits at pos; no value when any of them is not a digit.
std::optional<int> Digits(std::string_view text, size_t pos, size_t count) {
  // Short text ends here, so the fixed positions can be read without checking the length first.
  if (pos + count > text.size()) return std::nullopt;
  int value = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool CharAt(std::string_view text, size_t pos, char expected) {
  return pos < text.size() && text[pos] == expected;
}

ZonedTimeParse Failure(std::string_view text, std::string_view problem) {
  return {std::nullopt,
          std::string(problem) + " in " + Quote(text) + " (expected YYYY-MM-DDTHH:MM:SS+HH:MM)"};
}

}  // namespace

ZonedTimeParse ParseZonedTime(std::string_view text) {
  const auto year = Digits(text, 0, 4);
  const auto month = Digits(text, 5, 2);
  const auto day = Digits(text, 8, 2);
  const auto hour = Digits(text, 11, 2);
  const auto minute = Digits(text, 14, 2);
  const auto second = Digits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second || !CharAt(text, 4, '-') ||
      !CharAt(text, 7, '-') || !CharAt(text, 10, 'T') || !CharAt(text, 13, ':') ||
      !CharAt(text, 16, ':')) {
    return Failure(text, "malformed date or time");
  }

  // The fixed part fills positions 0 to 18, so a fraction or the offset sign comes next.
  size_t pos = 19;
  int64_t subsecondTicks = 0;
  if (CharAt(text, pos, '.')) {
    ++pos;
    int64_t scale = DateTime::kTicksPerSecond;
    const size_t first = pos;
    // Each digit is worth a tenth of the one before: ".25" adds 2 * 1,000,000 and 5 * 100,000,
    // giving 2,500,000 ticks. An eighth digit stops the loop and is then reported as a missing
    // offset.
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - first < 7) {
      scale /= 10;
      subsecondTicks += (text[pos] - '0') * scale;
      ++pos;
    }
    if (pos == first) return Failure(text, "missing fraction digits");
  }

  if (!CharAt(text, pos, '+') && !CharAt(text, pos, '-')) {
    return Failure(text, "missing UTC offset");
  }
  const int sign = text[pos] == '-' ? -1 : 1;
  const auto offsetHours = Digits(text, pos + 1, 2);
  const auto offsetMinutes = Digits(text, pos + 4, 2);
  // The length must match exactly, so even a trailing blank is refused.
  if (!offsetHours || !offsetMinutes || !CharAt(text, pos + 3, ':') || pos + 6 != text.size()) {
    return Failure(text, "malformed UTC offset");
  }
  const int64_t offset = sign * (*offsetHours * 3600 + *offsetMinutes * 60);
  // The minutes need their own check: +09:60 adds up to ten hours, which the 14-hour limit would
  // let through.
  if (*offsetMinutes > 59 || std::llabs(offset) > kMaxOffsetSeconds) {
    return Failure(text, "UTC offset out of range");
  }

  const auto local =
      DateTime::FromCivil({*year, *month, *day, *hour, *minute, *second, subsecondTicks});
  if (!local) return Failure(text, "no such date or time of day");
  return {ZonedTime{*local, offset}, {}};
}

std::string FormatZonedTime(const ZonedTime& time) {
  const int64_t magnitude = std::llabs(time.utcOffsetSeconds);
  char offset[48];
  // The sign is printed apart from the magnitude, so -12600 becomes "-03:30".
  std::snprintf(offset, sizeof offset, "%c%02lld:%02lld", time.utcOffsetSeconds < 0 ? '-' : '+',
                static_cast<long long>(magnitude / 3600),
                static_cast<long long>(magnitude / 60 % 60));
  return FormatDateTime(time.local) + offset;
}

}  // namespace engine
