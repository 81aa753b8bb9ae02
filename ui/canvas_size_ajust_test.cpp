/*
 * Checks the width-or-height choice on both sides of the 0.55 boundary and exactly on it, with a
 * new canvas for each screen size.
 */
#include "ui/canvas_size_ajust.h"

#include <gtest/gtest.h>

#include "ui/framework_test_support.h"

namespace mirumoa {
namespace {

using CanvasSizeAjustTest = testing::FrameworkTest;

TEST_F(CanvasSizeAjustTest, NarrowScreensFitTheWidthOthersTheHeight) {
  struct Case {
    engine::Vec2 screen;
    float match;
  };
  const Case cases[] = {
      {{1080, 1964}, 0},  // 0.5499
      {{550, 1000}, 0},   // exactly 0.55
      {{1080, 1920}, 1},  // 9 : 16, 0.5625
      {{1536, 2048}, 1},  // a tablet
  };
  for (const Case& c : cases) {
    // The size must be set before the component is added, since the choice is made on enabling.
    engine::Screen::SetSize(c.screen);
    engine::GameObject& object = world_.CreateObject("Canvas");
    // Starting at 0.5, which is neither answer, proves that the component wrote the value.
    object.AddComponent<engine::Canvas>()->SetMatchWidthOrHeight(0.5f);
    object.AddComponent<CanvasSizeAjust>();
    EXPECT_EQ(object.GetComponent<engine::Canvas>()->MatchWidthOrHeight(), c.match)
        << c.screen.x << " x " << c.screen.y;
  }
}

}  // namespace
}  // namespace mirumoa
