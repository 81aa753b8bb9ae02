#pragma once

#include "engine/math/vec.h"

namespace engine {

// The device screen the canvases are fitted to, in pixels. Headless runs use the reference
// 720 × 1280; a window uses its letterboxed phone-shaped area.
class Screen {
 public:
  static Vec2 Size();
  static void SetSize(Vec2 pixels);
};

}  // namespace engine
