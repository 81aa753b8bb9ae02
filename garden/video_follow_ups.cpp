#include "garden/video_follow_ups.h"

#include <string>

#include "core/user_data.h"
#include "garden/garden_scene.h"
#include "services/ad_controller.h"
#include "ui/popup_controller.h"
#include "ui/popup_names.h"

namespace mirumoa {

void VideoFollowUps::MovieFinishAction() const {
  // The reward is applied once the video has left the screen.
  if (UserData::isRewardedAd) return;
  const std::string& action = UserData::movieFinishAction;
  if (action == "adventure") {
    UserData::SetFlag("ShowMovieAdventerReturn", true);
  } else if (action == "grow1" || action == "grow2") {
    UserData::SetFlag(NumberedKey("ShowMovieGrowShortened", action == "grow1" ? 1 : 2), true);
  } else if (action == "bird") {
    if (scene_.popupController) scene_.popupController->OpenPopup(popup::kGetFertilizerAfter);
  }
  AdController::showAd = false;
  AdController::watchMovie = false;
}

}  // namespace mirumoa
