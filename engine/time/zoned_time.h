#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/date_time.h"

namespace engine {

// A device's wall-clock reading: the local date-time and the UTC offset it was read under.
struct ZonedTime {
  DateTime local;
  int64_t utcOffsetSeconds = 0;

  bool operator==(const ZonedTime&) const = default;
};

struct ZonedTimeParse {
  std::optional<ZonedTime> value;
  std::string error;  // set when value is empty
};

// Reads "YYYY-MM-DDTHH:MM:SS±HH:MM" (seconds may carry up to seven fraction digits, as in
// "09:45:12.5+09:00"). Offsets reach at most 14 hours either way, as real time zones do.
ZonedTimeParse ParseZonedTime(std::string_view text);

// The same form; the fraction appears only when the time has one.
std::string FormatZonedTime(const ZonedTime& time);

}  // namespace engine
