#pragma once

#include "engine/time/clock.h"

namespace engine {

// The operating system's clock and time zone, re-read on every call so that changes made while the
// game runs take effect at once.
class RealClock final : public Clock {
 public:
  DateTime Now() const override;
  int64_t UtcOffsetSeconds() const override;
};

}  // namespace engine
