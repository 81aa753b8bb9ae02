#include "garden/video_follow_ups.h"

#include "core/user_data.h"
#include "garden/garden_scene.h"
#include "services/ad_controller.h"
#include "ui/popup_controller.h"
#include "ui/popup_names.h"

namespace mirumoa {

void VideoFollowUps::MovieFinishAction() const {
  // The reward is applied once the video has left the screen.
  if (UserData::isRewardedAd) return;
  switch (UserData::movieFinishAction) {
    case MovieAction::kAdventure:
      UserData::SetFlag(key::kShowMovieAdventerReturn, true);
      break;
    case MovieAction::kGrow1:
      UserData::SetFlag(key::kShowMovieGrowShortened(1), true);
      break;
    case MovieAction::kGrow2:
      UserData::SetFlag(key::kShowMovieGrowShortened(2), true);
      break;
    case MovieAction::kBird:
      if (scene_.popupController) scene_.popupController->OpenPopup(popup::kGetFertilizerAfter);
      break;
    case MovieAction::kShop:  // the shop's own tick pays it
    case MovieAction::kNone:
      break;
  }
  AdController::showAd = false;
  AdController::watchMovie = false;
}

}  // namespace mirumoa
