/*
 * Keeps at most one animal on a place: ShowAnimal clears the old one, creates the new one as a
 * child and hands the state to its AnimalAnimation through ChangeAnimation.
 */
#include "garden/animal_animation_controller.h"

#include "engine/device/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/loader.h"
#include "garden/animal_animation.h"

namespace mirumoa {

void AnimalAnimationController::ShowAnimal(const std::string& _name, const std::string& _anim) {
  HideAnimal();
  engine::Loader::Instance animal =
      engine::Loader::Instantiate(gameObject().world(), kAnimalFolder + _name, &gameObject());
  if (!animal.object) {
    engine::LogError("cannot show the animal " + _name + ": " + animal.error);
    return;
  }
  animalGO = animal.object;
  ChangeAnimation(_anim);
}

void AnimalAnimationController::HideAnimal() {
  for (auto& child : gameObject().Children()) child->Destroy();
  // Both pointers are dropped with the children, so after a failed load ChangeAnimation logs an
  // error instead of reaching a destroyed animal.
  animalGO = nullptr;
  animalA = nullptr;
}

void AnimalAnimationController::ChangeAnimation(const std::string& _anim) {
  animalA = animalGO ? animalGO->GetComponent<AnimalAnimation>() : nullptr;
  if (!animalA) {
    engine::LogError(gameObject().Name() + " shows no animal to play " + _anim);
    return;
  }
  animalA->SetAnimationState(_anim);
}

}  // namespace mirumoa
