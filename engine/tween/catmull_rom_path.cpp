#include "engine/tween/catmull_rom_path.h"

#include <algorithm>

namespace engine::tween {
namespace {

float Distance(Vec3 a, Vec3 b) {
  const Vec3 d = b - a;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, int subdivisionsPerSegment)
    : points_(std::move(points)), subdivisions_(std::max(1, subdivisionsPerSegment)) {
  const int segments = static_cast<int>(points_.size()) - 1;
  if (segments < 1) return;
  lengths_.reserve(static_cast<size_t>(segments * subdivisions_ + 1));
  lengths_.push_back(0);
  Vec3 previous = points_.front();
  for (int s = 0; s < segments; ++s) {
    for (int k = 1; k <= subdivisions_; ++k) {
      const Vec3 p = OnSegment(s, static_cast<float>(k) / static_cast<float>(subdivisions_));
      lengths_.push_back(lengths_.back() + Distance(previous, p));
      previous = p;
    }
  }
}

Vec3 CatmullRomPath::OnSegment(int segment, float t) const {
  const int last = static_cast<int>(points_.size()) - 1;
  const Vec3 p1 = points_[static_cast<size_t>(segment)];
  const Vec3 p2 = points_[static_cast<size_t>(segment + 1)];
  // Beyond the ends the curve is steered by the mirror of the neighbouring point, so it leaves
  // the first point and arrives at the last one heading along the path instead of bending back.
  const Vec3 p0 = segment > 0 ? points_[static_cast<size_t>(segment - 1)] : p1 * 2 - p2;
  const Vec3 p3 = segment + 1 < last ? points_[static_cast<size_t>(segment + 2)] : p2 * 2 - p1;
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
          (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
         0.5f;
}

Vec3 CatmullRomPath::At(float fraction) const {
  if (points_.empty()) return {};
  if (lengths_.empty() || !(fraction > 0)) return points_.front();
  if (fraction >= 1) return points_.back();
  const float total = lengths_.back();
  if (total <= 0) return points_.front();
  const float wanted = fraction * total;
  // First sample at or beyond the wanted distance; the point lies between it and the one before.
  const auto after = std::lower_bound(lengths_.begin() + 1, lengths_.end(), wanted);
  const int k = static_cast<int>(after - lengths_.begin());
  const float before = lengths_[static_cast<size_t>(k - 1)];
  const float span = *after - before;
  const float within = span > 0 ? (wanted - before) / span : 0;
  const float sample = static_cast<float>(k - 1) + within;
  const int segment =
      std::min(static_cast<int>(sample) / subdivisions_, static_cast<int>(points_.size()) - 2);
  const float t = sample / static_cast<float>(subdivisions_) - static_cast<float>(segment);
  return OnSegment(segment, t);
}

}  // namespace engine::tween
