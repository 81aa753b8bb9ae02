#pragma once

#include "engine/math/vec.h"

namespace engine {

enum class HorizontalAlign { kLeft, kCenter, kRight };
enum class VerticalAlign { kTop, kMiddle, kBottom };

struct TextStyle {
  float size = 28;  // in canvas units; drawn at size × pixel scale
  Color color{};
  HorizontalAlign horizontalAlign = HorizontalAlign::kLeft;
  VerticalAlign verticalAlign = VerticalAlign::kTop;
  float lineSpacing = 1;  // multiplies the font's own line distance
  bool wrap = true;
  // A text too large for its box is drawn smaller until it fits (down to a third of its size),
  // so a long value never spills out of a layout made for short ones.
  bool shrinkToFit = false;
  // A soft outline around the glyphs keeps light text readable on busy night backgrounds; the
  // width is in canvas units and 0 draws none.
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 1};
};

}  // namespace engine
