/*
 * Hides the cat at the start of its walk and shows it at the end, when a finished tutorial also
 * sets the state ShowFinishAnimation.
 */
#include "popups/adventure/cat_animation.h"

#include "core/user_data.h"
#include "engine/scene/game_object.h"

namespace mirumoa {

void CatAnimation::Wait() {}

void CatAnimation::Happy() {}

void CatAnimation::StartWalk() {
  gameObject().SetActive(false);
}

void CatAnimation::FinishWalk() {
  gameObject().SetActive(true);
  if (UserData::GetFlag("TutorialEnd")) UserData::SetString("AdventerState", "ShowFinishAnimation");
}

}  // namespace mirumoa
