#include "engine/input/back_key.h"

#include "engine/input/input_system.h"
#include "engine/render/screen_space.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

bool Within(const GameObject* hit, const GameObject& button) {
  for (const GameObject* o = hit; o; o = o->Parent())
    if (o == &button) return true;
  return false;
}

}  // namespace

void BackKey::Press(const World& world, InputSystem& input) {
  if (pressedAt_) return;
  for (const std::string& name : buttons_) {
    GameObject* button = TopmostShown(world, name);
    if (!button) continue;
    std::optional<Vec2> centre = ScreenCentre(*button);
    if (!centre) continue;
    // The key is that button or nothing: whatever covers it (a tutorial's overlay over a popup)
    // would take a finger's tap there, but the player did not aim at it.
    if (!Within(input.Raycast(*centre), *button)) return;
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
