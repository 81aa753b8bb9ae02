#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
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

// Whether `a` is drawn before `b`: on an earlier canvas, or earlier on the same one (an object
// before its children). False when either is on no shown canvas.
bool DrawnBefore(const GameObject& a, const GameObject& b);

// A finger on the screen (or the held mouse button), in screen pixels.
struct Touch {
  int pointerId = 0;
  Vec2 position;
  Vec2 start;  // where it went down
};

// Turns touches (and the mouse) into pointer events on the topmost object that receives touches
// under the finger: a shown object with an enabled touch-receiving image or label, or a box
// collider, in the last-drawn canvas first and, within it, the last-drawn object first. Masks
// hide their children from touches outside their rectangles. A finger that moves past a small
// distance over a drag handler becomes a drag, and its press is then released without a click.
//
// A click is a tap: a press and a release close together in place and time, by a finger that was
// alone. A finger that moved past the drag distance (a flick, a drag), was held longer than a
// tap, or was down together with another (a pinch) never clicks, whatever it was over. Before a
// press and again before its click the guards are asked (AddGuard); a refused tap reaches
// nothing, and watchers are told either way (PointerWatcher::OnTap).
//
// Two-finger gestures read the fingers as they stand each frame (Touches). Devices without
// fingers on the screen (the wheel with Ctrl, a touchpad's pinch) zoom through Zoom, which holds
// two fingers of its own that take no part in pointer events: one stays at the pointer, the other
// spreads or closes, and both lift once the device has been still for a moment.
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

  // A pinch step about a screen point by a device without screen fingers: the distance between
  // the two held fingers is multiplied by `factor`.
  void Zoom(Vec2 screenPosition, float factor);
  // The fingers on the screen in the order they went down, the zoom's own two included.
  const std::vector<Touch>& Touches() const;

  // Keys by their SDL names ("R", "Escape"), case aside. A key pressed between two frames went
  // down in the frame that follows.
  void KeyDown(std::string_view name);
  bool KeyWentDown(std::string_view name) const;

  // How far, in canvas units, a finger moves before its press becomes a drag and is no tap.
  static constexpr float kDragThreshold = 12;
  // How long a finger may stay down and still tap, in real seconds; longer is a hold.
  static constexpr double kTapSeconds = 0.6;
  // The zoom's fingers: how far apart they start (pixels) and how long a still device holds them.
  static constexpr float kZoomSpan = 200;
  static constexpr double kZoomHoldSeconds = 0.25;

  // A finger (or the mouse button) is down.
  bool Touching() const { return !presses_.empty(); }

  // The topmost object receiving touches at a screen point; none beyond the screen's edge.
  GameObject* Raycast(Vec2 screenPosition) const;
  // Whether a screen point is on the screen (Screen::Size), where a finger can touch.
  static bool OnScreen(Vec2 screenPosition);

  void AddWatcher(PointerWatcher* watcher);
  void RemoveWatcher(PointerWatcher* watcher);
  void AddGuard(const TouchGuard* guard);
  void RemoveGuard(const TouchGuard* guard);
  // The first guard's reason for refusing a tap on `target` now, or an empty text.
  std::string Refusal(const GameObject& target) const;

  // The input system of the running game, if any (gesture components find it here).
  static InputSystem* Current();

 private:
  std::set<int> offScreen_;  // pointers that went down beyond the screen's edge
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
    bool together = false;  // another finger was down with it: it never clicks
    bool moved = false;     // went past the drag distance: it never clicks
    double time = 0;        // real time it went down
  };

  GameObject* Target(GameObject* hit, PointerEventKind kind) const;
  void Send(GameObject* target, PointerEventKind kind, const PointerEvent& event) const;
  GameObject* Alive(GameObject* object, uint64_t id) const;
  void Hover(int pointerId, Vec2 position);
  void FollowDrag(Press& press, int pointerId, Vec2 position);
  void BeginDrag(Press& press, int pointerId, Vec2 position);
  DragHandler* LiveDragger(const Press& press) const;
  void LiftIdleZoom() const;
  void TellTap(const GameObject* clicked, const std::string& refusal) const;

  World& world_;
  std::map<int, Press> presses_;
  std::map<int, std::pair<GameObject*, uint64_t>> hovered_;
  std::vector<PointerWatcher*> watchers_;
  std::vector<const TouchGuard*> guards_;
  mutable std::vector<Touch> touches_;
  mutable bool zooming_ = false;
  double lastZoomTime_ = 0;
  std::map<std::string, uint64_t> keysDown_;  // key → the count of ended frames when it went down
  InputSystem* previous_;
};

}  // namespace engine
