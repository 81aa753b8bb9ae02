#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/vec.h"

namespace engine {

class InputSystem;
class World;

// Esc on a desktop and a phone's back key: a tap on the first of the game's back buttons that is
// shown (the topmost of that name), made through the touch path like a finger's, so every guard
// that refuses a finger refuses the key too. The key going down is the finger going down on the
// button's centre; the key coming up lifts it there. A button that something else covers there
// (a tutorial's overlay) is not tapped at all: the key never taps what covers it.
class BackKey {
 public:
  // A pointer of its own, so a mouse button held meanwhile is left alone.
  static constexpr int kPointerId = 1001;

  // buttons: object names, in order of preference.
  explicit BackKey(std::vector<std::string> buttons) : buttons_(std::move(buttons)) {}

  void Press(const World& world, InputSystem& input);
  void Release(InputSystem& input);
  // A new world: a press begun in the old one is forgotten.
  void Forget() { pressedAt_.reset(); }

 private:
  std::vector<std::string> buttons_;
  std::optional<Vec2> pressedAt_;
};

}  // namespace engine
