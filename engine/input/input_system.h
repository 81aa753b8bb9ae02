#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/input/drag_handler.h"
#include "engine/input/pointer.h"
#include "engine/math/vec.h"

namespace engine {

class Component;
class GameObject;
class World;

// Whether touches can land on the object itself: an enabled touch-receiving image or label, or a
// box collider.
bool ReceivesTouches(const GameObject& object);

// Turns touches (and the mouse) into pointer events on the topmost object that receives touches
// under the finger: a shown object with an enabled touch-receiving image or label, or a box
// collider, in the last-drawn canvas first and, within it, the last-drawn object first. Masks
// hide their children from touches outside their rectangles. A finger that moves past a small
// distance over a drag handler becomes a drag, and its press is then released without a click.
class InputSystem {
 public:
  explicit InputSystem(World& world);
  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  void PointerDown(int pointerId, Vec2 screenPosition);
  void PointerMove(int pointerId, Vec2 screenPosition);
  void PointerUp(int pointerId, Vec2 screenPosition);
  // The mouse wheel over a screen point; `dy` in notches, positive away from the user.
  void Wheel(Vec2 screenPosition, float dy);

  // How far, in canvas units, a finger moves before its press becomes a drag.
  static constexpr float kDragThreshold = 12;

  // A finger (or the mouse button) is down.
  bool Touching() const { return !presses_.empty(); }

  // The topmost object receiving touches at a screen point.
  GameObject* Raycast(Vec2 screenPosition) const;

  void AddWatcher(PointerWatcher* watcher);
  void RemoveWatcher(PointerWatcher* watcher);

  // The input system of the running game, if any (gesture components find it here).
  static InputSystem* Current();

 private:
  struct Press {
    GameObject* object = nullptr;  // the object the press went to; none once a drag cancels it
    uint64_t objectId = 0;
    GameObject* hit = nullptr;  // what was under the finger, where a drag handler is looked for
    uint64_t hitId = 0;
    Vec2 start;
    bool dragDecided = false;  // past the threshold: either dragging now or never for this press
    Component* dragger = nullptr;
    GameObject* draggerObject = nullptr;
    uint64_t draggerId = 0;
  };

  GameObject* Target(GameObject* hit, PointerEventKind kind) const;
  void Send(GameObject* target, PointerEventKind kind, const PointerEvent& event) const;
  GameObject* Alive(GameObject* object, uint64_t id) const;
  void Hover(int pointerId, Vec2 position);
  void FollowDrag(Press& press, int pointerId, Vec2 position);
  void BeginDrag(Press& press, int pointerId, Vec2 position);
  DragHandler* LiveDragger(const Press& press) const;

  World& world_;
  std::map<int, Press> presses_;
  std::map<int, std::pair<GameObject*, uint64_t>> hovered_;
  std::vector<PointerWatcher*> watchers_;
  InputSystem* previous_;
};

}  // namespace engine
