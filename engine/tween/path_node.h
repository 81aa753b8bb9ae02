#pragma once

#include <functional>
#include <vector>

#include "engine/math/vec.h"
#include "engine/tween/catmull_rom_path.h"
#include "engine/tween/tween_node.h"

namespace engine::tween::detail {

// Moves a position along a Catmull-Rom curve that starts where the position is when the tween
// begins and passes through the waypoints; the ease acts on the distance travelled.
class PathNode final : public Node {
 public:
  PathNode(uint64_t nodeId, std::function<Vec3()> get, std::function<void(Vec3)> set,
           std::vector<Vec3> waypoints, double seconds, int subdivisionsPerSegment);

 private:
  void Begin() override;
  void Render(double local, int64_t loop) override;

  std::function<Vec3()> get_;
  std::function<void(Vec3)> set_;
  std::vector<Vec3> waypoints_;
  int subdivisions_;
  CatmullRomPath path_;
};

}  // namespace engine::tween::detail
