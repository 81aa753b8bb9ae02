#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace engine {

// Recognises two fingers that went down on its object (the zoom's own fingers count when its
// pointer is there): it starts when the second one is down, changes on every frame they move,
// and completes when fewer than two are left. A change reports how the distance between the two
// fingers grew since the last one (DeltaScale) and where their middle is. Fingers that stand on
// one point, or lift together, report no change, so nothing divides by zero.
class TransformGesture : public Component {
 public:
  enum class Phase { kStarted, kChanged, kCompleted };
  using Listener = std::function<void(Phase)>;
  int AddListener(Listener listener);
  void RemoveListener(int id);

  bool Active() const { return active_; }
  // The current distance over the one at the last change (1 before the first change).
  float DeltaScale() const { return deltaScale_; }
  // The middle of the two fingers, in screen pixels.
  Vec2 ScreenPosition() const { return middle_; }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Tell(Phase phase);

  std::vector<int> seen_, owned_;  // fingers by id: every one looked at, and those on the object
  bool active_ = false;
  float distance_ = 0, deltaScale_ = 1;
  Vec2 middle_;
  std::map<int, Listener> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
