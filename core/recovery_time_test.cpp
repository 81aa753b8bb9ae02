/*
 * Checks the time-left text against a table of rests in seconds.
 */
#include "core/recovery_time.h"

#include <gtest/gtest.h>

namespace mirumoa {
namespace {

TEST(RestTimeLabel, CountsTheMinuteUnderWayAndWholeDaysAsHours) {
  // 10799 + 60 is 10859 s, or 3 h and 59 s, hence 03時間00分.
  struct {
    double rest;
    const char* label;
  } const cases[] = {{870, "00時間15分"},   {86400, "24時間01分"}, {0, "00時間01分"},
                     {10799, "03時間00分"}, {-500, "00時間00分"},  {3540, "01時間00分"},
                     {259200, "72時間01分"}};
  for (const auto& c : cases) EXPECT_EQ(RestTimeLabel(c.rest), c.label) << c.rest;
}

}  // namespace
}  // namespace mirumoa
