#pragma once

#include <vector>

#include "engine/math/vec.h"
#include "engine/render/sprite.h"
#include "engine/scene/affine.h"

namespace engine {

// One picture a component draws by itself: the sprite's rectangle [min, max] mapped by
// `toLocal` into its object's local space (origin at the pivot, y up), tinted by `color`.
struct TexturedQuad {
  const Sprite* sprite = nullptr;
  Affine toLocal;
  Vec2 min, max;
  Color color;
};

// A component whose drawing is a list of sprite quads rather than its rectangle (a skeleton's
// parts). The renderer draws them in the order given, under the object's transform, so turning
// the object about Y mirrors them like any image.
class QuadSource {
 public:
  virtual ~QuadSource() = default;
  // Replaces `out` with this frame's quads.
  virtual void CollectQuads(std::vector<TexturedQuad>& out) = 0;
};

}  // namespace engine
