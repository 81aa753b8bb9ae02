/*
 * Checks the black overlay and the scene change beneath it, frame by frame. The fixture writes two
 * small scenes, loads the Garden and lets it settle; the tests then start a fade, step the world
 * and compare the overlay's alpha, its flags and the active scene. SetUpRecorder, placed in both
 * scenes, notes the frame on which a screen's set-up runs. Other tests cover taps during a fade, a
 * scene that does not exist, a blackout held until it is released, and a screen switched off and
 * on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/logged_errors.h"
#include "ui/black_out_controller.h"
#include "ui/click_event.h"
#include "ui/click_event_base.h"
#include "ui/framework_test_support.h"
#include "ui/layout_controller.h"

namespace mirumoa {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::Pointwise;

// A screen that notes the frames its set-up ran on.
class SetUpRecorder : public LayoutController {
 public:
  // Static because the scene loader creates the recorders; the list outlives them and has to be
  // cleared for each test.
  static inline std::vector<uint64_t> frames;
  engine::Routine OnActiveLayout() override {
    frames.push_back(gameObject().world().FrameCount());
    co_return;
  }
};

class SceneChangeTest : public testing::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::ComponentRegistry::Register<SetUpRecorder>("SetUpRecorder");
    SetUpRecorder::frames.clear();
    // Both scenes have the same content. Target is stretched over the whole canvas, so a tap at
    // the centre lands on it.
    for (const char* scene : {"Garden", "Shop"})
      Write(std::string("Scenes/") + scene + ".json", R"({"objects": [
        {"name": "Screen", "components": [{"type": "SetUpRecorder"}]},
        {"name": "CanvasGame", "components": [{"type": "Canvas"}],
         "children": [{"name": "Target", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                  "size": [0, 0]}}]}]})");
    MakeOverlay();
    world_.LoadScene("Garden");
    // The Garden's own set-up runs within these frames and is then forgotten, so a test sees just
    // the set-ups it causes.
    Frames(10);
    SetUpRecorder::frames.clear();
  }
  static float Alpha() { return BlackOutController::SR->GetColor().a; }
};

TEST_F(SceneChangeTest, OverlayStartsHiddenAndClear) {
  ASSERT_NE(BlackOutController::GO, nullptr);
  EXPECT_FALSE(BlackOutController::GO->ActiveSelf());
  EXPECT_FALSE(BlackOutController::isBlackOuting);
  EXPECT_EQ(world_.ActiveScene(), "Garden");
}

TEST_F(SceneChangeTest, FadeCoversTheLoadFrameByFrame) {
  // The call comes with the input of the next frame, as a tap does.
  const uint64_t callFrame = world_.FrameCount() + 1;
  LayoutController::ChangeScene("Shop");
  EXPECT_TRUE(BlackOutController::isBlackOuting);
  // The call itself paints the first step, and the frame after it shows the same 1/14.
  EXPECT_FLOAT_EQ(Alpha(), 1 / 14.0f);

  std::vector<float> alphas;
  std::vector<bool> covering;
  int loadFrame = -1;
  for (int frame = 0; frame < 33; ++frame) {
    Frames(1);
    alphas.push_back(Alpha());
    covering.push_back(BlackOutController::isBlackOuting && BlackOutController::GO->ActiveSelf());
    if (loadFrame < 0 && world_.ActiveScene() == "Shop") loadFrame = frame;
  }

  // 14 + 3 + 14 = 31 samples: full black at index 13, the load at index 14, the first lighter step
  // (13/14) at index 17 and clear at index 30.
  std::vector<float> expected;
  for (int k = 1; k <= 14; ++k) expected.push_back(k / 14.0f);  // alpha 1 thirteen frames on
  for (int held = 0; held < 3; ++held) expected.push_back(1);   // the load frame and two more
  for (int k = 1; k <= 14; ++k) expected.push_back(1 - k / 14.0f);
  // 33 frames were sampled; the last two serve the covering check, which needs to see the overlay
  // go after alpha reaches 0.
  alphas.resize(expected.size());
  EXPECT_THAT(alphas, Pointwise(FloatEq(), expected));
  EXPECT_EQ(loadFrame, 14);
  EXPECT_EQ(std::count(covering.begin(), covering.end(), true), 31) << "until the frame after 0";
  EXPECT_FALSE(covering.back());
  EXPECT_FALSE(BlackOutController::GO->ActiveSelf());
  // The new screen sets itself up on the frame after its load, not on the load frame.
  EXPECT_THAT(SetUpRecorder::frames, ElementsAre(callFrame + 15));
}

TEST_F(SceneChangeTest, TapsDuringAFadeAreRefused) {
  int runs = 0;
  ClickEvent::SetOnClickEvent(
      *world_.Find("Target"), [&] { ++runs; }, true, 0);
  Frames(30);
  TapCentre();
  Frames(5);
  // Proves the handler works, so that a count still at 1 later means a refusal.
  ASSERT_EQ(runs, 1);

  LayoutController::ChangeScene("Shop");
  auto* handler = world_.Find("Target")->GetComponent<OnPointerClickEvent>();
  // The overlay takes the touches; a touch that reaches a handler anyway is refused.
  TapCentre();
  // Drops what was logged so far, leaving the direct call's line alone in the next check.
  engine::TakeLogLines();
  handler->OnPointer(engine::PointerEventKind::kClick, {});
  EXPECT_THAT(engine::TakeLogLines(), ElementsAre("ブラックアウト中のタップ防止"));
  EXPECT_EQ(runs, 1);
}

TEST_F(SceneChangeTest, UnknownSceneKeepsTheScreenAndStillUncoversIt) {
  ExpectLoggedError("Scenes/Nowhere.json: no such file among the assets");
  LayoutController::ChangeScene("Nowhere");
  // Longer than a whole fade out and in, so the overlay has had time to go.
  Frames(40);
  EXPECT_EQ(world_.ActiveScene(), "Garden");
  EXPECT_FALSE(BlackOutController::isBlackOuting);
  EXPECT_FALSE(BlackOutController::GO->ActiveSelf());
  bool logged = false;
  for (const std::string& line : engine::TakeLogLines())
    logged |= line.find("scene load failed") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(SceneChangeTest, DirectBlackHoldsUntilForceDisable) {
  BlackOutController::DirectBlack();
  // Far past the length of a normal fade: this black does not lift by itself.
  Frames(60);
  EXPECT_TRUE(BlackOutController::isBlackOuting);
  EXPECT_TRUE(BlackOutController::GO->ActiveSelf());
  EXPECT_FLOAT_EQ(Alpha(), 1);

  bool finished = false;
  BlackOutController::ToBlack([&] { finished = true; });
  Frames(5);
  BlackOutController::ForceDisable();
  // Time enough for a callback that survived ForceDisable to show itself.
  Frames(30);
  EXPECT_FALSE(finished);
  EXPECT_FALSE(BlackOutController::isBlackOuting);
  EXPECT_FALSE(BlackOutController::GO->ActiveSelf());
}

TEST_F(SceneChangeTest, SetUpRunsOnTheFrameAfterTheControllerIsEnabled) {
  engine::GameObject& screen = *world_.Find("Screen");
  screen.SetActive(false);
  // Shown while a frame's input is handled, and again from inside a frame.
  const uint64_t shownFrame = world_.FrameCount() + 1;
  screen.SetActive(true);
  Frames(3);
  screen.SetActive(false);
  // Runs inside the next frame. With the counter at 10 at first, the screen is shown in frame 11
  // and set up in 12; this call comes in frame 14 and its set-up in 15, which is shownFrame + 4.
  world_.Tweens().DelayedCall(0, [&] { screen.SetActive(true); });
  Frames(3);
  EXPECT_THAT(SetUpRecorder::frames, ElementsAre(shownFrame + 1, shownFrame + 4));
}

}  // namespace
}  // namespace mirumoa
