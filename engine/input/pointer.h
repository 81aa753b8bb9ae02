#pragma once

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
};

}  // namespace engine
