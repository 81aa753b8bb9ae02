#pragma once

#include <string>

#include "engine/math/vec.h"

namespace engine {

class GameObject;

enum class PointerEventKind { kDown, kUp, kClick, kEnter, kExit };

struct PointerEvent {
  Vec2 position;  // screen pixels
  int pointerId = 0;
  GameObject* pressed = nullptr;  // the object that received the press, for kUp and kClick
};

// Implemented by components that take pointer events. An event goes to the first object, from
// the touched one up through its parents, that has a component handling that kind.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool Handles(PointerEventKind kind) const = 0;
  virtual void OnPointer(PointerEventKind kind, const PointerEvent& event) = 0;
};

// Told of every touch on the screen, wherever it lands (gesture recognisers).
class PointerWatcher {
 public:
  virtual ~PointerWatcher() = default;
  virtual void OnTouchDown(Vec2 position, double time) = 0;
  virtual void OnTouchMove(Vec2 position, double time) = 0;
  virtual void OnTouchUp(Vec2 position, double time) = 0;
  // How a finger's tap ended: the object that took its click, or the guard's reason for refusing
  // it. A press that became a drag, a flick or a gesture is no tap and is not reported.
  virtual void OnTap(const GameObject* /*clicked*/, const std::string& /*refusal*/) {}
};

// Asked before a finger's press, and again before its click, reaches an object: the game's rule
// of where a tap may land (nothing behind a popup). A refusal costs the whole tap: no press, no
// shade, no click.
class TouchGuard {
 public:
  virtual ~TouchGuard() = default;
  // Why a tap on `target` is refused now, or an empty text when it may land.
  virtual std::string Refusal(const GameObject& target) const = 0;
};

}  // namespace engine
