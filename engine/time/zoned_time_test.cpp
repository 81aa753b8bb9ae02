/*
 * Runs ParseZonedTime over tables of good and bad text. Good rows are compared field by field and
 * sent back through FormatZonedTime, while bad rows must give no value and a message naming the
 * problem.
 */
#include "engine/time/zoned_time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ZonedTime, ParsesLocalTimeAndOffset) {
  const struct {
    const char* text;
    CivilTime local;
    int64_t offset;
  } cases[] = {
      {"2026-12-23T09:45:12+09:00", {2026, 12, 23, 9, 45, 12}, 9 * 3600},
      {"2026-12-23T09:45:12-03:30", {2026, 12, 23, 9, 45, 12}, -(3 * 3600 + 30 * 60)},
      {"2024-02-29T00:00:00+00:00", {2024, 2, 29}, 0},
      {"2026-01-01T00:00:00.25+14:00", {2026, 1, 1, 0, 0, 0, 2'500'000}, 14 * 3600},
  };
  for (const auto& c : cases) {
    const ZonedTimeParse parsed = ParseZonedTime(c.text);
    // An ASSERT is needed because the lines below dereference the value.
    ASSERT_TRUE(parsed.value) << c.text << ": " << parsed.error;
    EXPECT_EQ(parsed.value->local.ToCivil(), c.local) << c.text;
    EXPECT_EQ(parsed.value->utcOffsetSeconds, c.offset) << c.text;
    // Comparing parsed values instead of text lets ".25" come back as ".2500000" and still match.
    EXPECT_EQ(ParseZonedTime(FormatZonedTime(*parsed.value)).value, parsed.value) << c.text;
  }
}

TEST(ZonedTime, ExplainsWhatIsWrong) {
  // The rows with +15:00 and +09:60 reach the same message through different checks: the first
  // exceeds 14 hours, the second has too many minutes.
  const struct {
    const char* text;
    const char* problem;
  } cases[] = {
      {"", "malformed date or time"},
      {"2026-12-23 09:45:12+09:00", "malformed date or time"},
      {"2026-12-23T09:45+09:00", "malformed date or time"},
      {"2026-12-23T09:45:12", "missing UTC offset"},
      {"2026-12-23T09:45:12Z", "missing UTC offset"},
      {"2026-12-23T09:45:12.+09:00", "missing fraction digits"},
      {"2026-12-23T09:45:12+0900", "malformed UTC offset"},
      {"2026-12-23T09:45:12+09:00 ", "malformed UTC offset"},
      {"2026-12-23T09:45:12+15:00", "UTC offset out of range"},
      {"2026-12-23T09:45:12+09:60", "UTC offset out of range"},
      {"2026-02-30T09:45:12+09:00", "no such date or time of day"},
      {"2026-12-23T24:00:00+09:00", "no such date or time of day"},
  };
  for (const auto& c : cases) {
    const ZonedTimeParse parsed = ParseZonedTime(c.text);
    EXPECT_FALSE(parsed.value) << c.text;
    // The message also quotes the input and the expected form, so only the problem part is
    // searched for.
    EXPECT_NE(parsed.error.find(c.problem), std::string::npos) << c.text << ": " << parsed.error;
  }
}

}  // namespace
}  // namespace engine
