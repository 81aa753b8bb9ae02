/*
 * Draws short texts into surfaces and checks the pixels: where the ink lies, which colours it has,
 * and that measuring agrees with drawing. InkBounds reduces a surface to the rectangle of its
 * visible pixels, reading them through PixelAt and Alpha, and most tests compare such rectangles
 * with some tolerance rather than exact images. The fixture stops a test early when the default
 * fonts are missing.
 */
#include "engine/text/text_renderer.h"

#include <gtest/gtest.h>

#include <cstring>
#include "tests/support/logged_errors.h"

namespace engine {
namespace {

// Expects 32-bit pixels and a position inside the surface. The pitch counts bytes, so the row
// offset is added to a byte pointer before the cast, and x then steps in whole pixels.
Uint32 PixelAt(const SDL_Surface& surface, int x, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                         y * surface.pitch)[x];
}

int Alpha(Uint32 pixel) {
  return static_cast<int>(pixel >> 24);
}

// The smallest rectangle holding every pixel that is not fully transparent.
SDL_Rect InkBounds(const SDL_Surface& surface) {
  // The bounds start inside out, so the first visible pixel sets all four. If right is still -1
  // after the loops, nothing was drawn.
  int left = surface.w, top = surface.h, right = -1, bottom = -1;
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (Alpha(PixelAt(surface, x, y)) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {0, 0, 0, 0};
  // Both edges are inclusive, hence the + 1: ink in columns 10 to 49 is 40 wide.
  return {left, top, right - left + 1, bottom - top + 1};
}

class TextRendererTest : public ::testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so no test draws with a library that
  // has no fonts.
  void SetUp() override { ASSERT_TRUE(FontLibrary::Default().Ok()); }
  TextStyle style_{.size = 40, .color = {1, 0.5f, 0, 1}};
};

TEST_F(TextRendererTest, DrawsInsideTheBoxAtEachAlignment) {
  constexpr int kWidth = 300, kHeight = 200;
  struct Case {
    HorizontalAlign horizontal;
    VerticalAlign vertical;
    float expectedCenterX, expectedCenterY;
  };
  // The centres follow from a 40-pixel em box in a 300 × 200 surface: 20 from the left or top
  // edge, 300 - 20 = 280 and 200 - 20 = 180 at the far edges, and 150, 100 in the middle.
  const Case cases[] = {
      {HorizontalAlign::kLeft, VerticalAlign::kTop, 20, 20},
      {HorizontalAlign::kCenter, VerticalAlign::kMiddle, 150, 100},
      {HorizontalAlign::kRight, VerticalAlign::kBottom, 280, 180},
      {HorizontalAlign::kRight, VerticalAlign::kTop, 280, 20},
  };
  for (const Case& c : cases) {
    TextStyle style = style_;
    style.horizontalAlign = c.horizontal;
    style.verticalAlign = c.vertical;
    const RenderedText text = RenderTextBox("花", style, 1, kWidth, kHeight);
    ASSERT_TRUE(text) << text.error;
    EXPECT_EQ(text.surface->w, kWidth);
    EXPECT_EQ(text.surface->h, kHeight);
    EXPECT_EQ(text.surface->format->format, SDL_PIXELFORMAT_ARGB8888);
    const SDL_Rect ink = InkBounds(*text.surface);
    ASSERT_GT(ink.w, 20);
    ASSERT_GT(ink.h, 20);
    // A 40-pixel glyph's ink sits within a few pixels of its em box.
    EXPECT_NEAR(ink.x + ink.w / 2.0f, c.expectedCenterX, 6);
    EXPECT_NEAR(ink.y + ink.h / 2.0f, c.expectedCenterY, 6);
  }
}

TEST_F(TextRendererTest, StraightAlphaKeepsTheStyleColourAtEveryCoverage) {
  const RenderedText text = RenderTextBox("あ", style_, 1, 60, 60);
  ASSERT_TRUE(text) << text.error;
  bool sawSolid = false, sawEdge = false;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 60; ++x) {
      const Uint32 pixel = PixelAt(*text.surface, x, y);
      // The style's {1, 0.5, 0} becomes FF, 80, 00, as 0.5 × 255 = 127.5 rounds up to 128. The
      // check includes fully transparent pixels, which must carry the colour too.
      EXPECT_EQ(pixel & 0xFFFFFF, 0xFF8000u);
      sawSolid |= Alpha(pixel) == 255;
      sawEdge |= Alpha(pixel) > 0 && Alpha(pixel) < 255;
    }
  }
  EXPECT_TRUE(sawSolid);
  EXPECT_TRUE(sawEdge);
}

TEST_F(TextRendererTest, OutlineSurroundsTheGlyphsInItsOwnColour) {
  TextStyle outlined = style_;
  outlined.color = {1, 1, 1, 1};
  outlined.outlineWidth = 3;
  outlined.outlineColor = {0, 0, 0, 1};
  const RenderedText plain = RenderTextBox("ー", style_, 1, 80, 80);
  const RenderedText text = RenderTextBox("ー", outlined, 1, 80, 80);
  ASSERT_TRUE(plain && text);
  const SDL_Rect inner = InkBounds(*plain.surface);
  const SDL_Rect outer = InkBounds(*text.surface);
  // An outline of 3 adds about 3 pixels on both sides, 6 in all; asking for 5 leaves one for
  // rounding.
  EXPECT_GE(outer.w, inner.w + 5);
  EXPECT_GE(outer.h, inner.h + 5);
  // Just outside the fill's top edge the outline is opaque black.
  const Uint32 above = PixelAt(*text.surface, outer.x + outer.w / 2, outer.y + 1);
  EXPECT_EQ(above, 0xFF000000u);
}

TEST_F(TextRendererTest, PixelScaleDrawsLargerButMeasuresTheSameInCanvasUnits) {
  // The box grows with the scale, so nothing is clipped: the 40-unit text is 30 pixels high at
  // 0.75 and 60 at 1.5, which makes the ink twice as wide.
  const RenderedText small = RenderTextBox("夜の庭", style_, 0.75f, 300, 100);
  const RenderedText large = RenderTextBox("夜の庭", style_, 1.5f, 600, 200);
  ASSERT_TRUE(small && large);
  EXPECT_NEAR(InkBounds(*large.surface).w, 2 * InkBounds(*small.surface).w, 4);

  const Vec2 atSmall = MeasureText("夜の庭", style_, 0, 0.75f);
  const Vec2 atLarge = MeasureText("夜の庭", style_, 0, 1.5f);
  // Three full-width characters of 40 units make 120 at either scale; the tolerance absorbs
  // rounding to whole pixels.
  EXPECT_NEAR(atSmall.x, 120, 2);
  EXPECT_NEAR(atLarge.x, 120, 2);
  EXPECT_NEAR(atSmall.y, atLarge.y, 2);
}

TEST_F(TextRendererTest, MeasuredSizeHoldsTheTextWithoutAnotherBreak) {
  const std::string text = "ねこがぼうけんにでかけました。";
  const Vec2 wrapped = MeasureText(text, style_, 250, 1.5f);
  EXPECT_LE(wrapped.x, 250);
  const Vec2 oneLine = MeasureText(text, style_, 0, 1.5f);
  // Fifteen full-width characters need 600 units and a line of 250 holds six, so the text takes at
  // least three lines.
  EXPECT_GT(wrapped.y, oneLine.y * 2);

  // Turns canvas units back into pixels the way MeasureText promises. If the box came out a pixel
  // too narrow, a line would break again and the size below would differ.
  const int width = static_cast<int>(std::lround(wrapped.x * 1.5f));
  const TextLayout again = LayoutText(text, style_, 1.5f, width);
  EXPECT_EQ(again.width, width);
  EXPECT_EQ(again.height, static_cast<int>(std::lround(wrapped.y * 1.5f)));
}

TEST_F(TextRendererTest, MixedFacesAreAllDrawn) {
  // The chess king exists only in the last face of the chain.
  const RenderedText text = RenderTextBox("\u2654", style_, 1, 60, 60);
  ASSERT_TRUE(text);
  // InkBounds gives a width of 0 for an empty surface, so this fails if the glyph is skipped.
  EXPECT_GT(InkBounds(*text.surface).w, 10);
}

TEST_F(TextRendererTest, SameInputGivesTheSamePixels) {
  const RenderedText first =
      RenderTextBox("ミルモアの夜、\nおはようございます！", style_, 1.5f, 400, 200);
  const RenderedText second =
      RenderTextBox("ミルモアの夜、\nおはようございます！", style_, 1.5f, 400, 200);
  ASSERT_TRUE(first && second);
  // Compares whole rows of pitch bytes, so the hidden colour of transparent pixels must match as
  // well.
  EXPECT_EQ(std::memcmp(first.surface->pixels, second.surface->pixels,
                        static_cast<std::size_t>(first.surface->pitch) * first.surface->h),
            0);
}

TEST_F(TextRendererTest, ImpossibleRequestsReturnAnError) {
  ExpectLoggedError("no font found");
  // A box without a positive width and height yields an error text instead of a surface.
  EXPECT_FALSE(RenderTextBox("あ", style_, 1, 0, 50).error.empty());
  EXPECT_FALSE(RenderTextBox("あ", style_, 1, 50, -1).error.empty());
  const FontLibrary none({"No Such Family 123"});
  const RenderedText text = RenderTextBox("あ", style_, 1, 50, 50, none);
  EXPECT_FALSE(text);
  EXPECT_EQ(text.error, none.Error());

  // Having nothing to draw is not an error: an empty text still gives a surface, fully
  // transparent.
  const RenderedText empty = RenderTextBox("", style_, 1, 50, 50);
  ASSERT_TRUE(empty);
  EXPECT_EQ(InkBounds(*empty.surface).w, 0);
}

}  // namespace
}  // namespace engine
