/*
 * Turns a key press into a tap on the first listed name that has a shown button with a screen
 * centre, keeping that point so the release lands exactly where the press did.
 */
#include "engine/input/back_key.h"

#include "engine/input/input_system.h"
#include "engine/render/screen_space.h"

namespace engine {

void BackKey::Press(const World& world, InputSystem& input) {
  if (pressedAt_) return;
  for (const std::string& name : buttons_) {
    GameObject* button = TopmostShown(world, name);
    if (!button) continue;
    std::optional<Vec2> centre = ScreenCentre(*button);
    if (!centre) continue;
    pressedAt_ = centre;
    input.PointerDown(kPointerId, *centre);
    return;
  }
}

void BackKey::Release(InputSystem& input) {
  if (!pressedAt_) return;
  input.PointerUp(kPointerId, *pressedAt_);
  pressedAt_.reset();
}

}  // namespace engine
