#pragma once

#include <string>

#include "engine/anim/animation_state.h"
#include "engine/scene/component.h"

namespace engine::anim {
class SkeletonAnimation;
}

namespace mirumoa {

// On every animal's template: the animal's idle loop while its plant grows, its happy loop when
// the plant is ready, and its reaction to a tap. One behaviour runs at a time: a new state or a
// tap ends whatever loop or reaction was running, so taps never pile up loops.
class AnimalAnimation : public engine::Component {
 public:
  static constexpr double kWaitSeconds = 5;

  AnimalAnimation();

  // "Grow" starts the idle loop, "Happy" the happy loop; anything else leaves it still.
  void SetAnimationState(const std::string& _anim);
  void Happy();
  // The idle loop: "wait" for 5 s, then "grow" or "other1" once at equal chance, and again.
  engine::Routine StartAnimation();
  // The tap's handler (bound in the template).
  void OnClickAnimal();
  // "other2" once, then back to the idle loop or the happy loop.
  engine::Routine ClickAnimation();

  engine::Transform* TF = nullptr;
  engine::anim::SkeletonAnimation* animalSA = nullptr;
  engine::anim::TrackEntryPtr growTE, otherTE, clickTE, TE;
  int fieldNumber = 0;  // the track every animation of this animal plays on
  std::string status;

 protected:
  void Awake() override;

 private:
  // Plays on the animal's track; idle loops and the happy loop only decorate a resting garden.
  engine::anim::TrackEntryPtr Play(const std::string& name, bool loop, bool ambient);
  void Run(engine::Routine behaviour);

  engine::RoutineId behaviour_ = 0;
};

}  // namespace mirumoa
