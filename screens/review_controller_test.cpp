/*
 * Checks when the garden asks for a review and what each answer leaves behind. The first two tests
 * go through the garden, by setting the count of plant kinds or by letting a harvest raise it; the
 * last two open the popups directly. Results are read from the open popup's name, the saved flag
 * and a recording link opener.
 */
#include "screens/review_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_config.h"
#include "core/user_data.h"
#include "engine/device/links.h"
#include "engine/device/log.h"
#include "garden/game_manager.h"
#include "tests/support/logged_errors.h"
#include "ui/popup_names.h"
#include "ui/popup_test_support.h"

namespace mirumoa {
namespace {

class ReviewTest : public testing::PopupSceneTest {
 protected:
  void SetUp() override {
    PopupSceneTest::SetUp();
    // Store visits are recorded in links_ instead of leaving the test.
    engine::Device().links = &links_;
    ASSERT_EQ(GameConfig::Load(), std::nullopt);  // the shipped links
  }
  void TearDown() override {
    // links_ belongs to the fixture, so the device must let go of it before the fixture is
    // destroyed.
    engine::Device().links = nullptr;
    PopupSceneTest::TearDown();
  }
  // Each answer button, as the player taps it: no sound, whichever it is.
  void Answer(ReviewController& popup, void (ReviewController::*button)()) {
    // Drops the sounds made so far, so that only those of this press are judged after the two
    // frames.
    devices_.audio.TakeCalls();
    (popup.*button)();
    Frames(2);
    EXPECT_TRUE(devices_.audio.TakeCalls().empty());
  }
  engine::RecordingLinkOpener links_;
};

// The counts next to the milestones, 6, 8 and 22, must stay silent, so a test for "at least seven"
// would fail. The last two cases repeat 7 and 21 with the flag set, which silences them.
TEST_F(ReviewTest, TheGardenAsksAtSevenTwelveAndTwentyOneKinds) {
  UserData::SetFlag(key::kTutorialEnd, true);
  OpenGarden();
  GameManager& garden = *world_.Find("GameManager")->GetComponent<GameManager>();
  struct {
    int kinds;
    bool notShowReview;
    bool asked;
  } const cases[] = {{6, false, false}, {7, false, true},   {8, false, false}, {12, false, true},
                     {21, false, true}, {22, false, false}, {7, true, false},  {21, true, false}};
  for (const auto& c : cases) {
    UserData::SetInt(key::kPlantKindCount, c.kinds);
    UserData::SetFlag(key::kNotShowReview, c.notShowReview);
    // Empties the log first; the line expected below is written in each case, even when no popup
    // opens.
    engine::TakeLogLines();
    garden.ShowReviewPopup();
    Frames(1);
    EXPECT_EQ(OpenPopup(), c.asked ? popup::kReviewFirst : "none") << c.kinds;
    EXPECT_EQ(engine::TakeLogLines(), std::vector<std::string>{"レビュー"});
    // Closes the popup so that the next case starts from "none".
    host_->HidePopup();
    Frames(1);
  }
}

TEST_F(ReviewTest, TheQuestionComes1Point2SecondsAfterTheHarvestThatMadeSeven) {
  // A harvest handed over by the popup: plant 9 is the 7th kind.
  UserData::SetFlag(key::kTutorialEnd, true);
  // Six kinds are saved along with a finished plant 9 waiting to be harvested in place 1, so
  // opening the garden itself raises the count to 7.
  UserData::SetInt(key::kPlantKindCount, 6);
  UserData::SetInt(key::kUseSeedNumber(1), 4);
  UserData::SetInt(key::kUseAnimalNumber(1), 5);
  UserData::SetInt(key::kGrowPlantNumber(1), 9);
  UserData::SetInt(key::kPlantStep(1), 4);
  UserData::SetFlag(key::kHearvest(1), true);
  OpenGarden();  // the harvest runs in the garden's set-up, a frame after the load
  // Brackets the delay: after 68 frames the harvest is counted but nothing is asked, and 4 more
  // bring the question. The 72 frames together are 1.2 seconds at sixty frames a second.
  Frames(68);
  EXPECT_EQ(UserData::GetInt(key::kPlantKindCount), 7);
  EXPECT_EQ(OpenPopup(), "none");
  Frames(4);
  EXPECT_EQ(OpenPopup(), popup::kReviewFirst);
}

TEST_F(ReviewTest, YesThenLaterKeepsTheQuestionForNextTime) {
  Answer(Open<ReviewController>(popup::kReviewFirst), &ReviewController::OnClickButtonYes);
  EXPECT_EQ(OpenPopup(), popup::kReviewYes);
  EXPECT_TRUE(UserData::showPopup);
  Frames(1);
  Answer(Open<ReviewController>(popup::kReviewYes), &ReviewController::OnClickButtonOk);
  EXPECT_EQ(OpenPopup(), "none");
  // The flag is still false, and that is what lets the garden ask again at a later milestone.
  EXPECT_FALSE(UserData::GetFlag(key::kNotShowReview));
  EXPECT_TRUE(links_.opened.empty());
}

TEST_F(ReviewTest, TheStorePageOrANoEndsTheQuestion) {
  Frames(1);
  ReviewController& yes = Open<ReviewController>(popup::kReviewYes);
  // Shows that the shared index was filled from the popup just opened.
  EXPECT_EQ(ReviewController::popupGO->count("ButtonReview"), 1u);
  Answer(yes, &ReviewController::OnClickButtonReview);
  EXPECT_EQ(links_.opened, std::vector<std::string>{"https://mirumoa.example/store/android"});
  EXPECT_TRUE(UserData::GetFlag(key::kNotShowReview));
  EXPECT_EQ(OpenPopup(), "none");

  // The store visit above set the flag; without this reset the check after "no" would pass even if
  // that button saved nothing.
  UserData::SetFlag(key::kNotShowReview, false);
  Answer(Open<ReviewController>(popup::kReviewFirst), &ReviewController::OnClickButtonNo);
  EXPECT_EQ(OpenPopup(), popup::kReviewNo);
  EXPECT_TRUE(UserData::GetFlag(key::kNotShowReview)) << "at once, before the notice is closed";
  Answer(Open<ReviewController>(popup::kReviewNo), &ReviewController::OnClickButtonOk);
  EXPECT_EQ(OpenPopup(), "none");
}

}  // namespace
}  // namespace mirumoa
