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
  UserData::movieFinishAction = MovieAction::kGrow2;
  UserData::isRewardedAd = true;
  AdController::watchMovie = AdController::showAd = true;
  Frames(3);
  EXPECT_FALSE(UserData::GetFlag(key::kShowMovieGrowShortened(2)));
  UserData::isRewardedAd = false;
  Frames(1);
  EXPECT_TRUE(UserData::GetFlag(key::kShowMovieGrowShortened(2)));
  EXPECT_FALSE(AdController::watchMovie);
  EXPECT_FALSE(AdController::showAd);
}

class VideoFollowUpTest : public testing::PopupSceneTest {};

TEST_F(VideoFollowUpTest, EachActionPaysItsOwnReward) {
  UserData::SetFlag(key::kTutorialEnd, true);
  OpenGarden();
  struct {
    MovieAction action;
    const char* flag;  // the stored reward, or nullptr
    const char* popup;
  } const cases[] = {
      {MovieAction::kAdventure, "ShowMovieAdventerReturn", "none"},
      {MovieAction::kGrow1, "ShowMovieGrowShortened1", "none"},
      {MovieAction::kGrow2, "ShowMovieGrowShortened2", "none"},
      {MovieAction::kBird, nullptr, popup::kGetFertilizerAfter},
      {MovieAction::kShop, nullptr, "none"},
      {MovieAction::kNone, nullptr, "none"},
  };
  const key::Key rewards[] = {key::kShowMovieAdventerReturn, key::kShowMovieGrowShortened(1),
                              key::kShowMovieGrowShortened(2)};
  for (const auto& c : cases) {
    SCOPED_TRACE(MovieActionText(c.action));
    for (const key::Key& reward : rewards) UserData::SetFlag(reward, false);
    UserData::movieFinishAction = c.action;
    AdController::watchMovie = AdController::showAd = true;
    Frames(1);
    for (const key::Key& reward : rewards)
      EXPECT_EQ(UserData::GetFlag(reward), c.flag && reward.text() == c.flag) << reward;
    EXPECT_EQ(OpenPopup(), c.popup);
    EXPECT_FALSE(AdController::watchMovie);
    EXPECT_FALSE(AdController::showAd);
    host_->HidePopup();
    Frames(1);
  }
}

}  // namespace
}  // namespace mirumoa
