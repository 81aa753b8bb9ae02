/*
 * Drives the touch handlers with simulated taps and checks both which actions ran and which
 * warning a refused tap logged. The fixture stretches one object over a canvas, so a tap at the
 * centre hits it, and time moves only when a test steps frames. At 60 frames a second the 0.3 s
 * first wait is 18 frames and the one-second lock 60, and the frame counts in the tests are chosen
 * to fall on either side of these.
 */
#include "ui/click_event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/input/box_collider.h"
#include "tests/support/logged_errors.h"
#include "ui/black_out_controller.h"
#include "ui/click_event_base.h"
#include "ui/framework_test_support.h"

namespace mirumoa {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ClickEventTest : public testing::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::GameObject& canvas = MakeCanvas("CanvasGame");
    target_ = &world_.CreateObject("EndingBackground", &canvas);
    target_->transform().SetAnchors({0, 0}, {1, 1});
    target_->transform().SetSizeDelta({0, 0});
  }
  void TearDown() override {
    // The flag is static, so left set it would make the handlers refuse taps in later tests.
    BlackOutController::isBlackOuting = false;
    FrameworkTest::TearDown();
  }
  // Registers a click that counts its runs, and lets the start-up wait pass.
  void CountClicks(bool enableChainClick) {
    ClickEvent::SetOnClickEvent(
        *target_, [this] { ++runs_; }, enableChainClick, 0);
    // 30 frames are 0.5 s, past the 0.3 s first wait. The log is then emptied so that TapThen sees
    // only its own tap's lines.
    Frames(30);
    engine::TakeLogLines();
  }
  // Taps once, then lets `frames` frames pass; returns the warning the tap logged, if any.
  std::string TapThen(int frames) {
    TapCentre();
    // The lines are taken before the frames pass, so nothing logged during those frames is
    // mistaken for the tap's answer.
    std::vector<std::string> lines = engine::TakeLogLines();
    Frames(frames);
    return lines.empty() ? "" : lines.front();
  }

  engine::GameObject* target_ = nullptr;
  int runs_ = 0;
};

TEST_F(ClickEventTest, RegistrationMakesTheObjectTouchableOnlyWhenItIsNot) {
  ClickEvent::SetOnClickEvent(
      *target_, [] {}, false, 0);
  ClickEvent::SetOnPressEvent(
      target_->transform(), [] {}, false, 0);
  EXPECT_NE(target_->GetComponent<engine::BoxCollider>(), nullptr);
  EXPECT_NE(target_->GetComponent<OnPointerClickEvent>(), nullptr);
  EXPECT_NE(target_->GetComponent<OnPointerPressEvent>(), nullptr);
  // GetComponent yields a single collider and would hide a duplicate, so the components are
  // counted: the second registration must reuse the first one's collider.
  size_t colliders = 0;
  for (const auto& c : target_->Components())
    colliders += dynamic_cast<engine::BoxCollider*>(c.get()) != nullptr;
  EXPECT_EQ(colliders, 1u);

  // An object with an image can already be touched, so registration adds no collider to it.
  engine::GameObject& image = world_.CreateObject("Image", target_);
  image.AddComponent<engine::Image>();
  ClickEvent::SetOnClickEvent(
      image, [] {}, false, 0);
  EXPECT_EQ(image.GetComponent<engine::BoxCollider>(), nullptr);
}

TEST_F(ClickEventTest, ActionsRunByIdInFirstRegistrationOrderAndAnIdIsReplacedInPlace) {
  std::vector<std::string> ran;
  ClickEvent::SetOnClickEvent(
      *target_, [&] { ran.push_back("a0"); }, true, 0);
  ClickEvent::SetOnClickEvent(
      *target_, [&] { ran.push_back("b1"); }, true, 1);
  Frames(30);
  TapThen(5);
  ClickEvent::SetOnClickEvent(
      *target_, [&] { ran.push_back("c0"); }, true, 0);
  TapThen(5);
  // "c0" takes the slot of "a0" and still runs before "b1". The five frames between the taps
  // outlast the three-frame lock.
  EXPECT_THAT(ran, ElementsAre("a0", "b1", "c0", "b1"));

  // An action that registers during a touch changes the next touch, not this one.
  ran.clear();
  ClickEvent::SetOnClickEvent(
      *target_,
      [&] {
        ran.push_back("adder");
        // This also passes true, because the latest registration sets the flag for the whole
        // handler; false would bring in the one-second lock and refuse the second tap.
        ClickEvent::SetOnClickEvent(
            *target_, [&] { ran.push_back("added"); }, true, 2);
      },
      true, 0);
  TapThen(5);
  TapThen(5);
  EXPECT_THAT(ran, ElementsAre("adder", "b1", "adder", "b1", "added"));
}

TEST_F(ClickEventTest, TheLastRegistrationDecidesChainClicksForTheHandler) {
  ClickEvent::SetOnClickEvent(
      *target_, [this] { ++runs_; }, true, 0);
  ClickEvent::SetOnClickEvent(
      *target_, [] {}, false, 1);
  EXPECT_FALSE(target_->GetComponent<OnPointerClickEvent>()->enableChainClick);
}

TEST_F(ClickEventTest, TapsWithinTheFirstWaitAfterBeingShownAreRefused) {
  ClickEvent::SetOnClickEvent(
      *target_, [this] { ++runs_; }, true, 0);
  EXPECT_EQ(TapThen(17), "初期タップウェイト");
  // The taps fall at frames 0, 17 and 19, and only the last is past the 18-frame wait. It comes
  // two frames after a refused tap, which shows that a refusal does not start the three-frame
  // lock.
  EXPECT_EQ(TapThen(2), "初期タップウェイト");  // 0.28 s after
  EXPECT_EQ(TapThen(5), "");
  EXPECT_EQ(runs_, 1);
  target_->SetActive(false);
  target_->SetActive(true);
  EXPECT_EQ(TapThen(0), "初期タップウェイト");
  EXPECT_EQ(runs_, 1);
}

TEST_F(ClickEventTest, WithoutChainClicksATapLocksTheHandlerForOneSecond) {
  CountClicks(false);
  EXPECT_EQ(TapThen(30), "");
  // The taps fall at frames 0, 30 and 66. The refused one does not renew the lock, which would
  // otherwise last until frame 90 and refuse the third tap as well.
  EXPECT_EQ(TapThen(36), "連続タップ防止");  // 0.5 s after the first
  EXPECT_EQ(TapThen(0), "");                 // 1.1 s after the first
  EXPECT_EQ(runs_, 2);

  // Hiding the object ends the lock: shown again, only the first wait applies.
  target_->SetActive(false);
  target_->SetActive(true);
  // Only 0.5 s have passed since the last accepted tap, so this tap would still be refused if
  // hiding had not cleared the lock.
  Frames(30);
  EXPECT_EQ(TapThen(0), "");
  EXPECT_EQ(runs_, 3);
}

TEST_F(ClickEventTest, WithChainClicksOnlyTheThreeFrameLockHolds) {
  CountClicks(true);
  std::vector<std::string> logged;
  // One tap per frame: the tap at frame 0 runs, those at 1 to 3 are refused, the one at 4 runs and
  // locks again, and 5 is refused, which makes two runs.
  for (int frame = 0; frame < 6; ++frame) logged.push_back(TapThen(1));
  EXPECT_THAT(logged, ElementsAre("", "高速タップ防止", "高速タップ防止", "高速タップ防止", "",
                                  "高速タップ防止"));
  EXPECT_EQ(runs_, 2);
}

TEST_F(ClickEventTest, TapsDuringAFadeAreRefused) {
  CountClicks(true);
  BlackOutController::isBlackOuting = true;
  EXPECT_EQ(TapThen(5), "ブラックアウト中のタップ防止");
  BlackOutController::isBlackOuting = false;
  EXPECT_EQ(TapThen(5), "");
  EXPECT_EQ(runs_, 1);
}

TEST_F(ClickEventTest, AFailingActionEndsTheTouchButKeepsTheLocks) {
  // The expected text names the id of the action that threw and the object it is on.
  ExpectLoggedError("touch action 1 on EndingBackground failed: broken");
  std::vector<int> ran;
  ClickEvent::SetOnClickEvent(
      *target_, [&] { ran.push_back(0); }, false, 0);
  ClickEvent::SetOnClickEvent(
      *target_, [] { throw std::runtime_error("broken"); }, false, 1);
  ClickEvent::SetOnClickEvent(
      *target_, [&] { ran.push_back(2); }, false, 2);
  Frames(30);
  engine::TakeLogLines();
  TapThen(5);
  // Action 0 ran before the throw, and action 2 is skipped because the failure ends the touch.
  EXPECT_THAT(ran, ElementsAre(0));
  // Five frames on, the three-frame lock is over, so this refusal can only come from the
  // one-second lock, which the failed touch must have started.
  EXPECT_EQ(TapThen(5), "連続タップ防止");
}

TEST_F(ClickEventTest, EachSetterAnswersItsOwnPointerEvent) {
  using Setter = void (*)(engine::GameObject&, ClickEvent::Action, bool, int);
  struct Case {
    const char* name;
    Setter set;
    bool onDown;  // true: the press (and the pointer entering); false: the release
  };
  const Case cases[] = {
      {"click", &ClickEvent::SetOnClickEvent, false},
      {"press", &ClickEvent::SetOnPressEvent, true},
      {"release", &ClickEvent::SetOnReleaseEvent, false},
      {"enter", &ClickEvent::SetOnEnterEvent, true},
      {"exit", &ClickEvent::SetOnExitEvent, false},
  };
  for (const Case& c : cases) {
    engine::GameObject& canvas = MakeCanvas(std::string("Canvas_") + c.name);
    engine::GameObject& object = world_.CreateObject(c.name, &canvas);
    object.transform().SetAnchors({0, 0}, {1, 1});
    object.transform().SetSizeDelta({0, 0});
    int runs = 0;
    c.set(
        object, [&runs] { ++runs; }, true, 0);
    Frames(30);
    input_.PointerDown(1, {100, 100});  // a finger: it stops hovering as it lifts
    EXPECT_EQ(runs, c.onDown ? 1 : 0) << c.name;
    input_.PointerUp(1, {100, 100});
    // The total is still 1 for the press and enter cases too, so lifting the finger must not run
    // them a second time.
    EXPECT_EQ(runs, 1) << c.name;
    // The canvas fills the screen and its action refers to this turn's `runs`, so it has to be
    // gone before the next case taps the same spot.
    canvas.Destroy();
    Frames(1);
  }
}

}  // namespace
}  // namespace mirumoa
