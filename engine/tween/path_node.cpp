/*
 * Builds the curve when the tween begins, from the position read at that moment followed by the
 * waypoints; each render then turns the loop's progress into a point on that stored curve and
 * hands it to the setter.
 */
#include "engine/tween/path_node.h"

#include <utility>

#include "engine/tween/value_node.h"

namespace engine::tween::detail {

PathNode::PathNode(uint64_t nodeId, std::function<Vec3()> get, std::function<void(Vec3)> set,
                   std::vector<Vec3> waypoints, double seconds, int subdivisionsPerSegment)
    : Node(nodeId, kDefaultEase),
      get_(std::move(get)),
      set_(std::move(set)),
      waypoints_(std::move(waypoints)),
      subdivisions_(subdivisionsPerSegment) {
  duration = seconds;
}

void PathNode::Begin() {
  std::vector<Vec3> points;
  points.reserve(waypoints_.size() + 1);
  // Without a getter the curve starts at the origin.
  points.push_back(get_ ? get_() : Vec3{});
  points.insert(points.end(), waypoints_.begin(), waypoints_.end());
  path_ = CatmullRomPath(std::move(points), subdivisions_);
}

void PathNode::Render(double local, int64_t loop) {
  if (set_) set_(path_.At(LoopFraction(*this, local, loop)));
}

}  // namespace engine::tween::detail
