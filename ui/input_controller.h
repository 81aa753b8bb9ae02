#pragma once

#include "engine/input/flick_gesture.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace mirumoa {

// What a flick on the garden moves: its screens. The garden controller fills this in; it decides
// itself whether a move is allowed.
class ScreenMover {
 public:
  virtual ~ScreenMover() = default;
  virtual void LeftMoveScreen() = 0;
  virtual void RightMoveScreen() = 0;
};

// Turns the garden's flicks into screen moves.
class InputController : public engine::Component {
 public:
  ScreenMover* GM = nullptr;
  // The recogniser on this object or one of its parents, unless set before it is enabled.
  engine::FlickGesture* flickGesture = nullptr;

  // `screenVector` in screen pixels, x to the right.
  void OnFlicked(engine::Vec2 screenVector);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int listener_ = 0;
};

}  // namespace mirumoa
