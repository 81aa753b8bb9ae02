#include "garden/video_follow_ups.h"

#include <optional>

#include "core/user_data.h"
#include "garden/garden_scene.h"
#include "services/ad_controller.h"
#include "ui/popup_controller.h"
#include "ui/popup_names.h"

namespace mirumoa {

void VideoFollowUps::MovieFinishAction() const {
  // The reward is applied once the video has left the screen.
  if (UserData::isRewardedAd) return;
  // The timers' follow-ups (adventure, grow 1 and 2) were saved with the reward itself.
  switch (UserData::movieFinishAction) {
    case MovieAction::kBird:
      if (scene_.popupController) scene_.popupController->OpenPopup(popup::kGetFertilizerAfter);
      break;
    case MovieAction::kAdventure:
    case MovieAction::kGrow1:
    case MovieAction::kGrow2:
    case MovieAction::kShop:  // the shop's own tick pays it
    case MovieAction::kNone:
      break;
  }
  AdController::showAd = false;
  AdController::watchMovie = false;
}

void VideoFollowUps::ResumeOwedReward() const {
  if (AdController::watchMovie || !UserData::GetFlag(key::kTutorialEnd)) return;
  // The video whose reward is a popup ("bird", "shop"), saved when the reward was earned and
  // cleared when the popup paid it.
  const std::optional<MovieAction> owed =
      ParseMovieAction(UserData::GetString(key::kMovieFinishAction));
  if (owed != MovieAction::kBird && owed != MovieAction::kShop) return;
  UserData::movieFinishAction = *owed;
  if (scene_.popupController) scene_.popupController->OpenPopup(popup::kGetFertilizerAfter);
}

}  // namespace mirumoa
