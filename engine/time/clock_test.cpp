/*
 * Tests the fake clock through its driver commands and the real clock against the system time. The
 * real clock depends on the process-wide TZ variable, so its test fixes the zone with
 * ScopedTimeZone, which restores the old value on leaving.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/driver/command_table.h"
#include "engine/time/clock_commands.h"
#include "engine/time/fake_clock.h"
#include "engine/time/real_clock.h"

namespace engine {
namespace {

TEST(FakeClock, IsSetFromTextAndAdvancedByDriverCommands) {
  FakeClock clock;
  driver::CommandTable table;
  RegisterClockCommands(table, clock);

  EXPECT_EQ(table.Run("clock 2026-12-23T09:45:12+09:00").Line(), "ok");
  EXPECT_EQ(clock.Now(), DateTime::FromCivil({2026, 12, 23, 9, 45, 12}));
  EXPECT_EQ(clock.UtcOffsetSeconds(), 9 * 3600);

  // The half second is added and taken away again, so the reading ends exactly one hour later, at
  // 10:45:12 with no fraction.
  EXPECT_EQ(table.Run("advance 3600.5").Line(), "ok");
  EXPECT_EQ(table.Run("advance -0.5").Line(), "ok");
  EXPECT_EQ(table.Run("clock").Line(), "ok 2026-12-23T10:45:12+09:00");
}

TEST(FakeClock, BadArgumentsAnswerErrorsAndLeaveTheClock) {
  FakeClock clock;
  driver::CommandTable table;
  RegisterClockCommands(table, clock);
  const ZonedTime before = clock.Reading();

  // Each reply is only the expected beginning of the answer, which leaves the rest of the usage
  // and error texts free to vary.
  const struct {
    const char* line;
    const char* reply;
  } cases[] = {
      {"clock 2026-13-01T00:00:00+09:00", "error clock: no such date"},
      {"clock a b", "error usage: clock"},
      {"advance", "error usage: advance SECONDS"},
      {"advance ten", R"(error advance: not a number of seconds: "ten")"},
      {"advance inf", "error advance: not a number of seconds"},
      {"advance -1e12", "error advance: the clock would leave the years 1 to 9999"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(table.Run(c.line).Line().rfind(c.reply, 0), 0u) << table.Run(c.line).Line();
  }
  EXPECT_EQ(clock.Reading(), before);
}

// Sets TZ for one test and puts the previous value back.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // Copied into a string because the pointer from getenv may not survive the setenv that
    // follows.
    if (const char* old = std::getenv("TZ")) previous_ = old;
    setenv("TZ", zone, 1);
    // Makes the C library read the changed TZ.
    tzset();
  }
  ~ScopedTimeZone() {
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  // Empty when TZ was not set at all, which the destructor restores by unsetting it.
  std::optional<std::string> previous_;
};

TEST(RealClock, ReadsTheSystemTimeInTheSystemZone) {
  ScopedTimeZone tokyo("Asia/Tokyo");
  RealClock clock;
  EXPECT_EQ(clock.UtcOffsetSeconds(), 9 * 3600);

  // The Unix epoch is 1970-01-01T09:00:00 in Tokyo.
  const DateTime tokyoEpoch = *DateTime::FromCivil({1970, 1, 1, 9, 0, 0});
  const double unixSeconds =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  // The two clocks are read one after the other, so a second of difference is allowed.
  EXPECT_NEAR(SecondsBetween(tokyoEpoch, clock.Now()), unixSeconds, 1.0);
}

}  // namespace
}  // namespace engine
