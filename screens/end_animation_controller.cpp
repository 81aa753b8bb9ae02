/*
 * Receives the end animation's named cues, ignoring their string argument, and passes the banner
 * cue to the ad controller. That controller is looked up once in Awake; if the scene has none, the
 * cue does nothing.
 */
#include "screens/end_animation_controller.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "services/ad_controller.h"

namespace mirumoa {

EndAnimationController::EndAnimationController() {
  AddHandler("ShowBannerAd", [this](const std::string&) { ShowBannerAd(); });
  AddHandler("SetSoundFinish", [this](const std::string&) { SetSoundFinish(); });
}

void EndAnimationController::Awake() {
  if (engine::GameObject* ads = gameObject().world().Find("AdController"))
    adController = ads->GetComponent<AdController>();
}

void EndAnimationController::ShowBannerAd() {
  if (adController) adController->ShowCompanyBanner();
}

void EndAnimationController::SetSoundFinish() {}

}  // namespace mirumoa
