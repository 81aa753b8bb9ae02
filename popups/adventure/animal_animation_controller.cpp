/*
 * Keeps the shown animal's name and state as two strings; ChangeAnimation replaces only the state,
 * and HideAnimal empties both.
 */
#include "popups/adventure/animal_animation_controller.h"

namespace mirumoa {

void AnimalAnimationController::ShowAnimal(const std::string& _name, const std::string& _anim) {
  HideAnimal();
  shownName_ = _name;
  ChangeAnimation(_anim);
}

void AnimalAnimationController::HideAnimal() {
  shownName_.clear();
  shownState_.clear();
}

void AnimalAnimationController::ChangeAnimation(const std::string& _anim) {
  shownState_ = _anim;
}

}  // namespace mirumoa
