/*
 * Checks the ending scene on the test devices and a simulated clock. The tests cover what entering
 * the scene records, what the cat, signboard and end animation show around each cue, and what each
 * button does. The timeline test steps one running scene forward through a table, so its rows must
 * stay in ascending time.
 */
#include "screens/clear_manager.h"

#include "engine/tween/keyed_animator.h"
#include "screens/screen_test_support.h"

namespace mirumoa {
namespace {

class EndingTest : public testing::ScreenTest {
 protected:
  ClearManager& Clear() { return *Object("ClearManager").GetComponent<ClearManager>(); }
};

TEST_F(EndingTest, EnteringMarksTheEndingSeenForGoodAndFreesTheScreen) {
  // Set to true first, so that finding it false later proves the scene cleared it.
  UserData::showPopup = true;
  Open("ClearScene");
  EXPECT_EQ(devices_.store.GetInt("ShowEnding"), 1);
  EXPECT_FALSE(UserData::showPopup);
  // Comparing the whole list also proves that nothing besides "Clear" was sent.
  EXPECT_EQ(devices_.analytics.Sent(), std::vector<std::string>{"Clear"});
}

TEST_F(EndingTest, TheCatAndTheSignboardFollowTheTimelineAtItsCueTimes) {
  world_.LoadScene("ClearScene");
  Frames(1);
  // The timeline starts with the set-up, one frame after the scene appears.
  for (int i = 0; i < 10 && Clear().catSA.Playing() != "walk"; ++i) Frames(1);
  ASSERT_EQ(Clear().catSA.Playing(), "walk");
  engine::Transform& cat = Object("Cat").transform();
  const float startX = cat.LocalPosition().x;
  struct Cue {
    double at;
    const char* cat;
    const char* sign;
    bool endAnim;
  } const cues[] = {
      {3.9, "walk", "none", false},      {4.1, "wait", "none", false},
      {5.1, "grow", "none", false},      {10.9, "grow", "none", false},
      {11.1, "wait", "grow", false},     {16.4, "wait", "grow", false},
      {16.6, "surprise", "grow", false}, {17.9, "surprise", "grow", false},
      {18.1, "surprise", "grow", true},  {19.9, "surprise", "grow", true},
      {20.1, "happy", "grow", true},     {30, "happy", "grow", true},
  };
  double now = 0;
  // Each step advances by the difference only: from 3.9 to 4.1 it runs 0.2 seconds. The sample
  // times lie at least 0.1 seconds off a cue, which absorbs the few frames of uncertainty in the
  // start.
  for (const Cue& c : cues) {
    Seconds(c.at - now);
    now = c.at;
    EXPECT_EQ(Clear().catSA.Playing(), c.cat) << "at " << c.at << " s";
    EXPECT_EQ(Clear().signBoardSA.Playing(), c.sign) << "at " << c.at << " s";
    EXPECT_EQ(Shown("EndAnim"), c.endAnim) << "at " << c.at << " s";
    if (c.at == 3.9) {
      EXPECT_GT(cat.LocalPosition().x, startX) << "it walks in from the left";
    }
    // The cat rests at the walk's target from 4 until 16.5 seconds, so both ends of that pause are
    // sampled.
    if (c.at == 4.1 || c.at == 16.4) {
      EXPECT_NEAR(cat.LocalPosition().x, -20, 1e-3);
      EXPECT_NEAR(cat.LocalPosition().y, -140, 1e-3);
      EXPECT_EQ(cat.LocalPosition().z, -10);
    }
    // The move has run about 1.6 of its 3 seconds here.
    if (c.at == 18.1) {
      EXPECT_GT(cat.LocalPosition().x, -130) << "the surprise move is still under way";
      EXPECT_TRUE(Object("EndAnim").GetComponent<engine::Animator>()->IsPlaying());
    }
    // The move ended at 19.5, so the cat must have arrived.
    if (c.at == 19.9) {
      EXPECT_NEAR(cat.LocalPosition().x, -130, 1e-3);
    }
  }
}

TEST_F(EndingTest, TheLinkButtonsTapAndTheTopButtonLeavesSilently) {
  Open("ClearScene");
  // Reading the count discards the taps made so far; the checks below expect exactly one for each
  // press.
  Taps();
  struct Case {
    void (ClearManager::*press)();
    const char* page;
    const char* event;
  } const cases[] = {
      {&ClearManager::OnClickButtonReview, "https://store/android", "OnClickButtonReview"},
      {&ClearManager::OnClickOtherApp, "https://dev/android", nullptr},
      {&ClearManager::OnClickButtonTwitter, "https://social", nullptr},
  };
  for (const Case& c : cases) {
    const size_t events = devices_.analytics.Sent().size();
    (Clear().*c.press)();
    EXPECT_EQ(Taps(), 1) << c.page;
    EXPECT_EQ(devices_.links.opened.back(), c.page);
    // A null event in the table means the number of sent events must not change.
    EXPECT_EQ(devices_.analytics.Sent().size(), events + (c.event ? 1 : 0));
    if (c.event) {
      EXPECT_EQ(devices_.analytics.Sent().back(), c.event);
    }
  }
  Clear().OnClickButtonTop();
  EXPECT_EQ(Taps(), 0);
  // Gives the scene change time to finish before the active scene is read.
  Seconds(1);
  EXPECT_EQ(world_.ActiveScene(), "TitleScene");
}

}  // namespace
}  // namespace mirumoa
