#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font_library.h"
#include "engine/text/text_style.h"

namespace engine {

struct TextLine {
  std::string utf8;
  int width = 0;               // pixels
  bool endsParagraph = false;  // the text has a "\n" or its end after this line
};

// Text broken into lines at one pixel size. All lengths are pixels.
struct TextLayout {
  std::vector<TextLine> lines;
  int pixelSize = 0;
  FontMetrics metrics;
  int lineAdvance = 0;  // from one line's top to the next
  int inset = 0;        // kept free on every side for the outline
  int width = 0;        // the widest line, insets included
  int height = 0;       // all lines, insets included; 0 for no text
};

// The font size in pixels a style is drawn at; never below 1.
int PixelSize(const TextStyle& style, float pixelScale);

// Lays text out for a width in pixels (0 or less: no limit). Lines break at "\n" and, when the
// style wraps, where Japanese and Latin line-breaking rules allow; a run that cannot be broken
// and is still too wide is broken between characters, so no text is lost or runs past the width.
TextLayout LayoutText(std::string_view utf8, const TextStyle& style, float pixelScale, int maxWidth,
                      const FontLibrary& fonts = FontLibrary::Default());

// The style a text is drawn with: a number (digits with their separators and signs) is never
// broken over lines, which would misread it; it shrinks to fit its plate instead.
TextStyle StyleForText(std::string_view utf8, TextStyle style);

// The largest font size, from the style's own down to a third of it, at which the text fits a box
// of pixels (a text that does not wrap staying on one line).
float FittingTextSize(std::string_view utf8, const TextStyle& style, float pixelScale, int boxWidth,
                      int boxHeight, const FontLibrary& fonts = FontLibrary::Default());

}  // namespace engine
