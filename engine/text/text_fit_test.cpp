/*
 * Checks how a text is brought down to a size that fits its box. StyleForText decides whether a
 * text counts as a number, FittingTextSize tries smaller and smaller sizes, and LayoutText at the
 * returned size confirms one line within the width. FittingTextSize only returns a size, so a test
 * must copy it into the style before laying out.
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
  style.size = fitted;
  TextLayout layout = LayoutText("2147483647", style, 1, 80);
  EXPECT_EQ(layout.lines.size(), 1u);
  EXPECT_LE(layout.width, 80);
  // The style now starts at the fitted size, so the floor is a third of that and not 24 / 3 = 8.
  EXPECT_FLOAT_EQ(FittingTextSize(std::string(200, '9'), style, 1, 80, 32), fitted / 3)
      << "it stops at a third of its size";
}

TEST(TextFit, NumbersNeverWrapAndShrinkToTheirPlateWhileWordsKeepTheirStyle) {
  const TextStyle wrapping{.size = 36, .wrap = true, .shrinkToFit = false};
  for (const char* number : {"999999999", "1,234,567", "+20", "12:30", "3/5"}) {
    const TextStyle style = StyleForText(number, wrapping);
    EXPECT_FALSE(style.wrap) << number;
    EXPECT_TRUE(style.shrinkToFit) << number;
  }
  // A character outside the digits and separators leaves the style as it was, and so does a text
  // without a digit, such as the empty one or a lone space.
  for (const char* words : {"No.12", "2時間", "", " ", "OK"}) {
    const TextStyle style = StyleForText(words, wrapping);
    EXPECT_TRUE(style.wrap) << words;
    EXPECT_FALSE(style.shrinkToFit) << words;
  }
  // The garden's coin plate at nine digits: one line, inside the plate.
  const TextStyle coin = StyleForText("999999999", wrapping);
  TextStyle drawn = coin;
  drawn.size = FittingTextSize("999999999", coin, 1, 152, 60);
  const TextLayout layout = LayoutText("999999999", drawn, 1, 152);
  EXPECT_EQ(layout.lines.size(), 1u);
  EXPECT_LE(layout.width, 152);
}

}  // namespace
}  // namespace engine
