#pragma once

#include <vector>

#include "engine/math/vec.h"

namespace engine::tween {

// A Catmull-Rom spline through every point, travelled at constant speed: the curve is measured
// by sampling each segment `subdivisionsPerSegment` times, so equal steps of the fraction cover
// roughly equal distances, as a moving object should.
class CatmullRomPath {
 public:
  CatmullRomPath() = default;
  CatmullRomPath(std::vector<Vec3> points, int subdivisionsPerSegment);

  // fraction 0 gives the first point and 1 exactly the last; values outside are clamped.
  Vec3 At(float fraction) const;
  float Length() const { return lengths_.empty() ? 0 : lengths_.back(); }

 private:
  // Position on segment `segment` (from points_[segment] to points_[segment + 1]) at 0..1.
  Vec3 OnSegment(int segment, float t) const;

  std::vector<Vec3> points_;
  int subdivisions_ = 1;
  // Arc length from the start to each sample: sample k lies on segment k / subdivisions_.
  std::vector<float> lengths_;
};

}  // namespace engine::tween
