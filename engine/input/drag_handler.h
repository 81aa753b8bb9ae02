#pragma once

#include "engine/math/vec.h"

namespace engine {

struct DragEvent {
  Vec2 position;       // screen pixels, where the finger is now
  Vec2 pressPosition;  // screen pixels, where it went down
  int pointerId = 0;
};

// Implemented by components that follow a finger once it has moved past a small distance (a
// scroll view). The drag goes to the first such component, from the touched object up through
// its parents, that accepts it; it cancels the press, so the object under the finger gets no
// click. A finger that stays put is an ordinary press and click.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual bool AcceptsDrag() const = 0;
  virtual void OnBeginDrag(const DragEvent& event) = 0;
  virtual void OnDrag(const DragEvent& event) = 0;
  virtual void OnEndDrag(const DragEvent& event) = 0;
};

// Implemented by components that take the mouse wheel; the wheel goes to the first one from the
// object under the pointer up through its parents. `dy` is in notches, positive away from the
// user (towards the top of a list).
class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  virtual bool AcceptsWheel() const = 0;
  virtual void OnWheel(Vec2 screenPosition, float dy) = 0;
};

}  // namespace engine
