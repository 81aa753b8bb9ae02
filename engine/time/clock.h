#pragma once

#include <cstdint>

#include "engine/time/date_time.h"

namespace engine {

// The device's wall clock. Timers measure it against stored start times, so they run on while the
// app is closed and follow the player changing the device's clock or time zone.
class Clock {
 public:
  virtual ~Clock() = default;
  // The device's local date-time now.
  virtual DateTime Now() const = 0;
  // The device's current offset from UTC, in seconds (east positive).
  virtual int64_t UtcOffsetSeconds() const = 0;
};

}  // namespace engine
