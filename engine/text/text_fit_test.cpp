/*
 * Checks that FittingTextSize keeps a size that already fits, shrinks a long number until it fits
 * on one line, and stops at its lower bound.
 */
#include <gtest/gtest.h>

#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

TEST(TextFit, ALongValueShrinksIntoItsBoxOnOneLineAndAShortOneKeepsItsSize) {
  ASSERT_TRUE(FontLibrary::Default().Ok());
  TextStyle style{.size = 24, .wrap = false, .shrinkToFit = true};
  // A count box made for four digits, at one pixel a unit.
  EXPECT_FLOAT_EQ(FittingTextSize("12", style, 1, 80, 32), 24);
  const float fitted = FittingTextSize("2147483647", style, 1, 80, 32);
  EXPECT_LT(fitted, 24);
  // The fitted size becomes the style's own, so the last check's floor is a third of it.
  style.size = fitted;
  TextLayout layout = LayoutText("2147483647", style, 1, 80);
  EXPECT_EQ(layout.lines.size(), 1u);
  EXPECT_LE(layout.width, 80);
  EXPECT_FLOAT_EQ(FittingTextSize(std::string(200, '9'), style, 1, 80, 32), fitted / 3)
      << "it stops at a third of its size";
}

}  // namespace
}  // namespace engine
