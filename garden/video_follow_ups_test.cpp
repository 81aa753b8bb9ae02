#include "garden/video_follow_ups.h"

#include <gtest/gtest.h>

#include <string>

#include "core/user_data.h"
#include "garden/game_manager.h"
#include "services/ad_controller.h"
#include "ui/popup_names.h"
#include "ui/popup_test_support.h"

namespace mirumoa {
namespace {

class VideoFollowUpTest : public testing::PopupSceneTest {
 protected:
  void SetUp() override {
    PopupSceneTest::SetUp();
    UserData::SetFlag(key::kTutorialEnd, true);
  }
  // Seed 4 (7200 s) at place 2, `left` seconds to go; the garden opened over it.
  void GrowingAtPlace2(double left) {
    UserData::SetFlag(key::kOpenItem(20), true);
    UserData::SetInt(key::kUseSeedNumber(2), 4);
    UserData::SetInt(key::kUseAnimalNumber(2), 5);
    UserData::SetInt(key::kGrowPlantNumber(2), 9);
    UserData::SetInt(key::kGrowSeconds(2), 7200);
    UserData::SetInt(key::kPlantStep(2), 1);
    UserData::SetFlag(key::kGrowCultivating(2), true);
    UserData::SetTime(key::kGrowStartDT(2), *devices_.clock.Now().PlusSeconds(left - 7200));
    OpenGarden();
    Frames(2);  // the first video has loaded
  }
  // The video asked for place 2, played to its reward and still on screen.
  void EarnTheVideoForPlace2() {
    UserData::selectPlaceNumber = 2;
    ads_->ShowMovieAdFor(MovieAction::kGrow2);
    Seconds(5.3);
    ASSERT_TRUE(devices_.ads.VideoRewarded());
  }
};

// The reward is saved with its follow-up the moment it is earned; the timer applies it once the
// video has closed, in this game or, after a kill while it was on screen, in the next one.
TEST_F(VideoFollowUpTest, TheRewardIsKeptWhenEarnedAndAppliedOnceTheVideoIsGone) {
  for (bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed with the video on screen" : "closed by the player");
    UserData::Reset();
    UserData::SetFlag(key::kTutorialEnd, true);
    GrowingAtPlace2(5000);
    EarnTheVideoForPlace2();
    EXPECT_TRUE(UserData::GetFlag(key::kShowAdGrow(2)));
    EXPECT_TRUE(UserData::GetFlag(key::kShowMovieGrowShortened(2)));
    EXPECT_EQ(UserData::GetInt(key::kGrowSeconds(2)), 7200) << "nothing applied under the video";
    if (killed) {
      ForgetGameState();  // what a new process finds: the save only
      world_.LoadScene("ShopScene");
      Frames(1);
      OpenGarden();
    } else {
      devices_.ads.CloseVideo();
      Frames(3);
      EXPECT_FALSE(AdController::watchMovie);
      EXPECT_FALSE(AdController::showAd);
    }
    Frames(1);
    EXPECT_FALSE(UserData::GetFlag(key::kShowMovieGrowShortened(2)));
    EXPECT_EQ(UserData::GetInt(key::kGrowSeconds(2)), 7200 - 3600);
    if (killed) devices_.ads.CloseVideo();
    Frames(2);
  }
}

// Asked for in a growth's last seconds, the video pays after the growth is over: the reward
// belongs to that growth, and the next growth on the place runs its whole length.
TEST_F(VideoFollowUpTest, AVideoPaidAfterItsGrowthEndedDoesNotCutTheNext) {
  GrowingAtPlace2(2);
  EarnTheVideoForPlace2();
  EXPECT_TRUE(UserData::GetFlag(key::kGrowFinish(2)));
  devices_.ads.CloseVideo();
  Frames(3);
  EXPECT_FALSE(UserData::GetFlag(key::kShowMovieGrowShortened(2)));
  // Harvested, then a one-hour seed planted on the same place.
  UserData::SetFlag(key::kHearvest(2), true);
  Frames(2);
  EXPECT_EQ(UserData::GetInt(key::kGrowPlantNumber(2)), 0);
  UserData::SetInt(key::kUseSeedNumber(2), 2);
  UserData::SetInt(key::kUseAnimalNumber(2), 1);
  UserData::SetInt(key::kGrowSeconds(2), 3600);
  UserData::SetInt(key::kPlantStep(2), 1);
  UserData::SetFlag(key::kGrowStart(2), true);
  Frames(3);
  EXPECT_EQ(UserData::GetInt(key::kGrowPlantNumber(2)), 2);
  EXPECT_FALSE(UserData::GetFlag(key::kGrowFinish(2)));
  EXPECT_GT(UserData::GetInt(key::kGrowRemainingTime(2)), 3590);
}

// The follow-ups that are popups run once the video has gone; the timers' follow-ups were saved
// with the reward, so the hook only lets go of the video.
TEST_F(VideoFollowUpTest, EachActionPaysItsOwnReward) {
  OpenGarden();
  struct {
    MovieAction action;
    const char* popup;
  } const cases[] = {
      {MovieAction::kAdventure, "none"}, {MovieAction::kGrow1, "none"},
      {MovieAction::kGrow2, "none"},     {MovieAction::kBird, popup::kGetFertilizerAfter},
      {MovieAction::kShop, "none"},      {MovieAction::kNone, "none"},
  };
  const key::Key rewards[] = {key::kShowMovieAdventerReturn, key::kShowMovieGrowShortened(1),
                              key::kShowMovieGrowShortened(2)};
  for (const auto& c : cases) {
    SCOPED_TRACE(MovieActionText(c.action));
    UserData::movieFinishAction = c.action;
    AdController::watchMovie = AdController::showAd = true;
    Frames(1);
    for (const key::Key& reward : rewards) EXPECT_FALSE(UserData::GetFlag(reward)) << reward;
    EXPECT_EQ(OpenPopup(), c.popup);
    EXPECT_FALSE(AdController::watchMovie);
    EXPECT_FALSE(AdController::showAd);
    host_->HidePopup();
    Frames(1);
  }
}

}  // namespace
}  // namespace mirumoa
