#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/math/vec.h"

namespace engine {

class World;

// Turns touches (and the mouse) into pointer events on the topmost object that receives touches
// under the finger: a shown object with an enabled touch-receiving image or label, or a box
// collider, in the last-drawn canvas first and, within it, the last-drawn object first.
class InputSystem {
 public:
  explicit InputSystem(World& world);
  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  void PointerDown(int pointerId, Vec2 screenPosition);
  void PointerMove(int pointerId, Vec2 screenPosition);
  void PointerUp(int pointerId, Vec2 screenPosition);

  // The topmost object receiving touches at a screen point.
  GameObject* Raycast(Vec2 screenPosition) const;

  void AddWatcher(PointerWatcher* watcher);
  void RemoveWatcher(PointerWatcher* watcher);

  // The input system of the running game, if any (gesture components find it here).
  static InputSystem* Current();

 private:
  struct Press {
    GameObject* object = nullptr;  // the object the press went to
    uint64_t objectId = 0;
  };

  GameObject* Target(GameObject* hit, PointerEventKind kind) const;
  void Send(GameObject* target, PointerEventKind kind, const PointerEvent& event) const;
  GameObject* Alive(GameObject* object, uint64_t id) const;
  void Hover(int pointerId, Vec2 position);

  World& world_;
  std::map<int, Press> presses_;
  std::map<int, std::pair<GameObject*, uint64_t>> hovered_;
  std::vector<PointerWatcher*> watchers_;
  InputSystem* previous_;
};

}  // namespace engine
