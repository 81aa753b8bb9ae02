#pragma once

#include "engine/scene/component.h"

namespace mirumoa {

// The new player's walk through the garden, the shop and the first adventure, on the object
// "Tutorial". What the garden asks of it is here; until the walk itself is written, these ask
// nothing visible of the screen.
class TutorialController : public engine::Component {
 public:
  // Shows the overlay of the next step.
  void ShowTutorial();
  // The garden's screen moved at the step that asks the player to move it.
  void OnClickStep11();
  void OnClickStep29();
};

}  // namespace mirumoa
