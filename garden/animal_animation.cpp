/*
 * Keeps at most one coroutine in behaviour_ and replaces it when the state changes or the player
 * taps. SetAnimationState picks the track and remembers the state; ClickAnimation reads that state
 * to know which loop to resume. The loops and the reaction go through Play, which leaves the
 * newest entry in TE.
 */
#include "garden/animal_animation.h"

#include "core/user_data.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/device/log.h"
#include "engine/device/random.h"
#include "engine/scene/game_object.h"

namespace mirumoa {

using engine::anim::TrackEntryPtr;

AnimalAnimation::AnimalAnimation() {
  AddHandler("OnClickAnimal", [this](const std::string&) { OnClickAnimal(); });
}

void AnimalAnimation::Awake() {
  TF = &transform();
  animalSA = gameObject().GetComponent<engine::anim::SkeletonAnimation>();
  if (!animalSA) engine::LogError("animal " + gameObject().Name() + " has no skeleton");
}

TrackEntryPtr AnimalAnimation::Play(const std::string& name, bool loop, bool ambient) {
  if (!animalSA) return nullptr;
  TE = animalSA->SetAnimation(fieldNumber, name, loop);
  if (TE) TE->ambient = ambient;
  return TE;
}

void AnimalAnimation::Run(engine::Routine behaviour) {
  StopRoutine(behaviour_);
  behaviour_ = StartRoutine(std::move(behaviour));
}

void AnimalAnimation::SetAnimationState(const std::string& _anim) {
  StopRoutine(behaviour_);
  // Cleared before the track number changes, or an animation on the old track would play on.
  // selectPlaceNumber must already name this animal's place.
  if (animalSA) animalSA->ClearTracks();
  fieldNumber = UserData::selectPlaceNumber;
  status = _anim;
  if (status == "Grow")
    Run(StartAnimation());
  else if (status == "Happy")
    Happy();
}

void AnimalAnimation::Happy() {
  StopRoutine(behaviour_);
  Play("happy", true, true);
}

engine::Routine AnimalAnimation::StartAnimation() {
  for (;;) {
    Play("wait", true, true);
    // Gives 1 or 2: the upper bound is left out.
    int r = engine::Random::Range(1, 3);
    co_await engine::WaitSeconds(kWaitSeconds);
    if (r == 1)
      growTE = Play("grow", false, true);
    else
      otherTE = Play("other1", false, true);
    // TE is whichever entry the branch above just started.
    co_await engine::anim::WaitForComplete(TE);
  }
}

void AnimalAnimation::OnClickAnimal() {
  Run(ClickAnimation());
}

engine::Routine AnimalAnimation::ClickAnimation() {
  clickTE = Play("other2", false, false);
  co_await engine::anim::WaitForComplete(clickTE);
  if (status == "Grow")
    Run(StartAnimation());
  else if (status == "Happy")
    Happy();
}

}  // namespace mirumoa
