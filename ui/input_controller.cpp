/*
 * Listens to a flick gesture while enabled and passes each flick to GM as a move to the left or
 * right.
 */
#include "ui/input_controller.h"

#include <cstdio>
#include <string>

#include "engine/device/log.h"
#include "engine/scene/game_object.h"

namespace mirumoa {
namespace {

std::string Describe(engine::Vec2 v) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.1f, %.1f)", v.x, v.y);
  return text;
}

}  // namespace

void InputController::OnEnable() {
  // A gesture that is already set is kept, so the search happens only when there is none.
  if (!flickGesture) flickGesture = gameObject().GetComponentInParent<engine::FlickGesture>();
  if (!flickGesture) {
    engine::LogError("InputController: no flick gesture on " + gameObject().Name());
    return;
  }
  listener_ = flickGesture->AddListener([this](engine::Vec2 v) { OnFlicked(v); });
}

void InputController::OnDisable() {
  if (flickGesture && listener_) flickGesture->RemoveListener(listener_);
  // Zero means not listening, so disabling after a failed OnEnable removes nothing.
  listener_ = 0;
}

void InputController::OnFlicked(engine::Vec2 screenVector) {
  // Only x decides, and x of zero counts as right.
  const bool left = screenVector.x > 0;
  engine::Log((left ? "左にフリックされた: " : "右にフリックされた: ") + Describe(screenVector));
  if (!GM) {
    engine::LogError("InputController: no garden to move");
    return;
  }
  if (left)
    GM->LeftMoveScreen();
  else
    GM->RightMoveScreen();
}

}  // namespace mirumoa
