#pragma once

#include <string>

#include "engine/scene/component.h"

namespace mirumoa {

// One per grow place: shows the animal that raises the place's plant.
// This first version only remembers what it was asked to show; the animated animals replace it.
class AnimalAnimationController : public engine::Component {
 public:
  // `_name` is the animal's skeletonName, `_anim` "Grow" or "Happy".
  void ShowAnimal(const std::string& _name, const std::string& _anim);
  void HideAnimal();
  void ChangeAnimation(const std::string& _anim);

  const std::string& ShownName() const { return shownName_; }
  const std::string& ShownState() const { return shownState_; }

 private:
  std::string shownName_;
  std::string shownState_;
};

}  // namespace mirumoa
