#include "core/recovery_time.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/device/services.h"
#include "engine/time/clock.h"

namespace mirumoa {

engine::DateTime LocalNow() {
  const engine::Clock* clock = engine::Device().clock;
  if (clock == nullptr) throw std::logic_error("garden: no clock on the device");
  return clock->Now();
}

double SecondsSince(engine::DateTime start) {
  return engine::SecondsBetween(start, LocalNow());
}

std::string RestTimeLabel(double restSeconds) {
  double t = restSeconds + 60;
  // A countdown past its end, or a clock far in the past, never shows a negative or absurd time.
  if (!(t > 0)) t = 0;
  if (t > 1e9) t = 1e9;
  const long long whole = static_cast<long long>(std::floor(t));
  char text[64];
  std::snprintf(text, sizeof text, "%02lld時間%02lld分", whole / 3600, whole % 3600 / 60);
  return text;
}

}  // namespace mirumoa
