#pragma once

#include <optional>
#include <vector>

#include "engine/math/vec.h"

namespace engine {
class GameObject;
}

namespace mirumoa {

// A rectangle in an overlay's own space (y up, as its pieces are placed).
struct OverlayRect {
  engine::Vec2 min, max;

  engine::Vec2 Centre() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
  engine::Vec2 Size() const { return {max.x - min.x, max.y - min.y}; }
  OverlayRect Grown(float by) const { return {{min.x - by, min.y - by}, {max.x + by, max.y + by}}; }
  bool Overlaps(const OverlayRect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
};

// The tutorial overlay laid out around the rectangle of its target: the dim layer with a ringed
// target cut out of it, so what the step asks for is as bright as outside the tutorial; the
// pointing hand and the balloon where they cover neither the target nor what the step keeps
// clear; the balloon's tail on its side that faces the target, at the target.
class TutorialOverlayLayout {
 public:
  // `screen` is the overlay's whole rectangle; `keepClear` the rectangles of what the step talks
  // about besides its target (a popup's title and ×, a time balloon). `authoredBalloon` keeps
  // where the data put the balloon, read the first time, so it is moved from there each frame.
  static void Apply(engine::GameObject& overlay, const OverlayRect& screen,
                    const OverlayRect& target, const std::vector<OverlayRect>& keepClear,
                    std::optional<engine::Vec2>& authoredBalloon);

  // Where a balloon of `size`, authored at `authored` (its centre), goes: there when it covers
  // neither the spot (the target, its ring and the hand) nor what is kept clear, else just above
  // or just below the spot,
  // whichever fits the screen and covers nothing; the authored place when nothing fits.
  static engine::Vec2 BalloonCentre(engine::Vec2 authored, engine::Vec2 size,
                                    const OverlayRect& screen, const OverlayRect& spot,
                                    const std::vector<OverlayRect>& keepClear);
};

}  // namespace mirumoa
