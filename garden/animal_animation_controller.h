#pragma once

#include <string>

#include "engine/scene/component.h"

namespace mirumoa {

class AnimalAnimation;

// One per grow place: puts the animal that raises the place's plant on the place and tells it
// what to play. The animal stands on the bottom middle of the place's rectangle.
class AnimalAnimationController : public engine::Component {
 public:
  // The resource folder of the animal templates, named by the animals' skeletonName.
  static constexpr const char* kAnimalFolder = "Prefabs/Animals/";

  // `_name` is the animal's skeletonName, `_anim` "Grow" or "Happy".
  void ShowAnimal(const std::string& _name, const std::string& _anim);
  void HideAnimal();
  void ChangeAnimation(const std::string& _anim);

  AnimalAnimation* animalA = nullptr;
  engine::GameObject* animalGO = nullptr;
};

}  // namespace mirumoa
