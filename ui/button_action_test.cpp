/*
 * Drives press feedback through simulated touches on a button loaded from a data file. SetUp makes
 * a canvas, a plain button and the sound system; each test then calls AddFeedback, which swaps
 * that button for a configured one. Effects are read from the object's scale, its image's colour,
 * the objects named for the tap sound, and the log. Time moves only through Frames, at 60 frames a
 * second, so the frame counts are chosen against the touch locks and the tween length.
 */
#include "ui/button_action.h"

#include <gtest/gtest.h>

#include "ui/framework_test_support.h"
#include "ui/sound.h"

namespace mirumoa {
namespace {

class ButtonActionTest : public testing::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Sound::Initialize();
    engine::GameObject& canvas = MakeCanvas("CanvasGame");
    button_ = &world_.CreateObject("Planter", &canvas);
    button_->AddComponent<engine::Image>();
  }
  void TearDown() override {
    Sound::Forget();
    FrameworkTest::TearDown();
  }
  // Feedback from a data file, as templates give it.
  void AddFeedback(const std::string& properties) {
    Write("Prefabs/Feedback.json", R"({"object": {"name": "Feedback", "components": [
      {"type": "Canvas"},
      {"type": "Image"},
      {"type": "ButtonAction", )" + properties +
                                       R"(}]}})");
    // The plain button from SetUp goes first, so touches at the centre reach only the loaded one.
    button_->Destroy();
    button_ = engine::Loader::Instantiate(world_, "Prefabs/Feedback", nullptr).object;
    ASSERT_NE(button_, nullptr);
    // Half a second, which outlasts the 0.3-second wait during which a newly enabled handler
    // refuses touches.
    Frames(30);
  }
  size_t TapSounds() const { return world_.FindAll("SE_tap").size(); }
  float Scale() const { return button_->transform().LocalScale().x; }
  float Grey() const { return button_->GetComponent<engine::Image>()->GetColor().r; }

  engine::GameObject* button_ = nullptr;
};

TEST_F(ButtonActionTest, ScaleFeedbackShrinksWhilePressedAndLocksEachEdgeForASecond) {
  AddFeedback(R"("actionType": 0, "scale": 100, "buttonName": "planter")");
  input_.PointerDown(0, {360, 640});
  EXPECT_EQ(TapSounds(), 1u);
  // 15 frames are 0.25 s, just past the 0.2-second tween, so the scale has settled.
  Frames(15);
  EXPECT_FLOAT_EQ(Scale(), 90);
  input_.PointerUp(0, {360, 640});
  Frames(15);
  EXPECT_FLOAT_EQ(Scale(), 100);

  Frames(10);  // 2/3 s after the first press
  const size_t sounds = TapSounds();
  input_.PointerDown(0, {360, 640});
  Frames(15);
  EXPECT_EQ(TapSounds(), sounds) << "a second press within the second plays nothing";
  EXPECT_FLOAT_EQ(Scale(), 100);
  // This release falls inside its own handler's lock too: the last accepted one was 40 frames,
  // about 0.67 s, earlier.
  input_.PointerUp(0, {360, 640});
}

TEST_F(ButtonActionTest, TintFeedbackGreysWhilePressedAndTakesEveryPress) {
  AddFeedback(R"("actionType": 1)");
  input_.PointerDown(0, {360, 640});
  // Checked without advancing a frame, because the tint is applied inside the press itself.
  EXPECT_FLOAT_EQ(Grey(), 0.7f);
  EXPECT_EQ(TapSounds(), 1u);
  input_.PointerUp(0, {360, 640});
  EXPECT_FLOAT_EQ(Grey(), 1);
  // Five frames outlast the three-frame lock that applies even when chain clicks are allowed.
  Frames(5);
  engine::TakeLogLines();
  input_.PointerDown(0, {360, 640});
  EXPECT_FLOAT_EQ(Grey(), 0.7f);
  // A refused touch logs a warning, so an empty log shows that this press was accepted.
  EXPECT_TRUE(engine::TakeLogLines().empty());
}

TEST_F(ButtonActionTest, AnUnknownTypeRegistersNothing) {
  AddFeedback(R"("actionType": 2)");
  // The three are the canvas, the image and the ButtonAction from the data file.
  EXPECT_EQ(button_->Components().size(), 3u) << "no touch handlers added";
}

}  // namespace
}  // namespace mirumoa
