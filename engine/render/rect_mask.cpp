/*
 * Finds whether an object clips its children and turns its rectangle into a whole-pixel clip area.
 */
#include "engine/render/rect_mask.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"

namespace engine {

bool MasksChildren(const GameObject& object) {
  for (auto& c : object.Components())
    if (c->Enabled() && dynamic_cast<const RectMask*>(c.get())) return true;
  return false;
}

SDL_Rect MaskPixels(const GameObject& object, const Affine& toPixels) {
  const Transform& t = object.transform();
  Vec2 min = t.RectMin(), max = min + t.Size();
  const Vec2 corners[4] = {toPixels.Apply(min), toPixels.Apply({max.x, min.y}),
                           toPixels.Apply({min.x, max.y}), toPixels.Apply(max)};
  float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
  // A turn or flip can make any corner the outermost, so all four are compared.
  for (Vec2 p : corners) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  // The slack keeps rounding noise of the transforms from adding a stray row of pixels.
  constexpr float kSlack = 1e-3f;
  // A left edge computed as 259.9995 gives 260, not 259.
  int x = static_cast<int>(std::floor(left + kSlack)),
      y = static_cast<int>(std::floor(top + kSlack));
  // Likewise a right edge of 460.0004 ends at 460. A rectangle without area gets size zero, never
  // a negative one.
  return {x, y, std::max(0, static_cast<int>(std::ceil(right - kSlack)) - x),
          std::max(0, static_cast<int>(std::ceil(bottom - kSlack)) - y)};
}

}  // namespace engine
