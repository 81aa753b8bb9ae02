#include "garden/video_follow_ups.h"

#include <gtest/gtest.h>

#include <string>

#include "core/user_data.h"
#include "garden/game_manager.h"
#include "garden/garden_test_support.h"
#include "services/ad_controller.h"
#include "ui/popup_names.h"
#include "ui/popup_test_support.h"

namespace mirumoa {
namespace {

TEST_F(GardenTest, TheVideoRewardWaitsForTheVideoToClose) {
  OpenGarden();
  UserData::movieFinishAction = "grow2";
  UserData::isRewardedAd = true;
  AdController::watchMovie = AdController::showAd = true;
  Frames(3);
  EXPECT_FALSE(UserData::GetFlag("ShowMovieGrowShortened2"));
  UserData::isRewardedAd = false;
  Frames(1);
  EXPECT_TRUE(UserData::GetFlag("ShowMovieGrowShortened2"));
  EXPECT_FALSE(AdController::watchMovie);
  EXPECT_FALSE(AdController::showAd);
}

class VideoFollowUpTest : public testing::PopupSceneTest {};

TEST_F(VideoFollowUpTest, EachActionPaysItsOwnReward) {
  UserData::SetFlag("TutorialEnd", true);
  OpenGarden();
  struct {
    const char* action;
    const char* flag;  // the stored reward, or nullptr
    const char* popup;
  } const cases[] = {
      {"adventure", "ShowMovieAdventerReturn", "none"},
      {"grow1", "ShowMovieGrowShortened1", "none"},
      {"grow2", "ShowMovieGrowShortened2", "none"},
      {"bird", nullptr, popup::kGetFertilizerAfter},
      {"shop", nullptr, "none"},
      {"", nullptr, "none"},
  };
  const char* const rewards[] = {"ShowMovieAdventerReturn", "ShowMovieGrowShortened1",
                                 "ShowMovieGrowShortened2"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    for (const char* reward : rewards) UserData::SetFlag(reward, false);
    UserData::movieFinishAction = c.action;
    AdController::watchMovie = AdController::showAd = true;
    Frames(1);
    for (const char* reward : rewards)
      EXPECT_EQ(UserData::GetFlag(reward), c.flag && std::string(c.flag) == reward) << reward;
    EXPECT_EQ(OpenPopup(), c.popup);
    EXPECT_FALSE(AdController::watchMovie);
    EXPECT_FALSE(AdController::showAd);
    host_->HidePopup();
    Frames(1);
  }
}

}  // namespace
}  // namespace mirumoa
