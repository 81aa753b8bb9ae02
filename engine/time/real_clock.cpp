#include "engine/time/real_clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 719'162LL * 86'400 * DateTime::kTicksPerSecond;

int64_t OffsetAt(std::time_t when) {
  // localtime_r does not promise to notice a changed time zone; tzset does.
  tzset();
  std::tm local{};
  if (localtime_r(&when, &local) == nullptr) return 0;
  return local.tm_gmtoff;
}

int64_t FloorDiv(int64_t a, int64_t b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

}  // namespace

DateTime RealClock::Now() const {
  using namespace std::chrono;
  const int64_t nanoseconds =
      duration_cast<std::chrono::nanoseconds>(system_clock::now().time_since_epoch()).count();
  const int64_t utcTicks = kUnixEpochTicks + FloorDiv(nanoseconds, 100);
  const int64_t offset = OffsetAt(static_cast<std::time_t>(FloorDiv(nanoseconds, 1'000'000'000)));
  // A system clock outside years 1..9999 is not a real device; the epoch stands in for it.
  return DateTime::FromTicks(utcTicks + offset * DateTime::kTicksPerSecond).value_or(DateTime{});
}

int64_t RealClock::UtcOffsetSeconds() const {
  return OffsetAt(std::time(nullptr));
}

}  // namespace engine
