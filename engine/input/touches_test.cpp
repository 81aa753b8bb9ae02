// The fingers as two-finger gestures read them, the zoom of devices without screen fingers, keys
// by frame, and the transform gesture built on them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/button.h"
#include "engine/input/input_system.h"
#include "engine/input/transform_gesture.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr double kFrame = 1 / 60.0;

// Feeds pointers, zooms and keys straight into an InputSystem and records what comes out: clicks
// on one pad, and the phases and scales of the gesture on it. The gesture reports as frames pass,
// so its tests tick the world after each change they want to see told.
class TouchesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize({720, 1280});
    GameObject& canvas = world_.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    // The upper half of the screen: a button that counts clicks, with a gesture on it.
    pad_ = &world_.CreateObject("Pad", &canvas);
    pad_->transform().SetSizeDelta({720, 640});
    // Anchored positions have y up from the middle of the screen, so +320 puts the pad over screen
    // y 0 to 640.
    pad_->transform().SetAnchoredPosition({0, 320});
    pad_->AddComponent<Image>();
    pad_->AddComponent<Button>()->AddListener([this] { ++clicks_; });
    gesture_ = pad_->AddComponent<TransformGesture>();
    gesture_->AddListener([this](TransformGesture::Phase phase) {
      phases_.push_back(phase);
      // DeltaScale belongs to the change being told, so it is read inside the callback; it is back
      // at 1 once the gesture is over.
      if (phase == TransformGesture::Phase::kChanged) scales_.push_back(gesture_->DeltaScale());
    });
    world_.Tick(kFrame);
  }
  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (const Touch& t : input_.Touches()) ids.push_back(t.pointerId);
    return ids;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Tick(kFrame);
  }

  // Declared before input_, which is built on it and must be destroyed first.
  World world_;
  InputSystem input_{world_};
  GameObject* pad_ = nullptr;
  TransformGesture* gesture_ = nullptr;
  int clicks_ = 0;
  std::vector<TransformGesture::Phase> phases_;
  std::vector<float> scales_;
};

using Phase = TransformGesture::Phase;

TEST_F(TouchesTest, FingersAreListedInTheOrderTheyWentDownAndTogetherTheyNeverClick) {
  input_.PointerDown(3, {100, 100});
  input_.PointerDown(1, {200, 100});
  input_.PointerMove(3, {120, 110});
  // The ids are pressed as 3 then 1, so a list sorted by id would fail here.
  EXPECT_EQ(Ids(), (std::vector<int>{3, 1}));
  EXPECT_EQ(input_.Touches()[0].position, (Vec2{120, 110}));
  // A move changes the position only; the start stays where the finger went down.
  EXPECT_EQ(input_.Touches()[0].start, (Vec2{100, 100}));
  input_.PointerUp(3, {120, 110});
  input_.PointerUp(1, {200, 100});
  EXPECT_TRUE(input_.Touches().empty());
  EXPECT_EQ(clicks_, 0) << "two fingers on the button are a gesture, not two taps";
  input_.PointerDown(1, {200, 100});
  input_.PointerUp(1, {200, 100});
  EXPECT_EQ(clicks_, 1) << "a finger alone taps again";
}

TEST_F(TouchesTest, ATapIsAPressAndAReleaseCloseInPlaceAndTimeAndNothingElseClicks) {
  struct Case {
    const char* what;
    std::vector<Vec2> path;  // where the finger is, frame by frame, from the press to the release
    int heldFrames;          // still frames before it lifts
    int clicks;
  };
  const Vec2 o{360, 300};
  const Case cases[] = {
      {"a tap", {o}, 1, 1},
      {"a tap with a wobble", {o, o + Vec2{6, 4}, o + Vec2{2, 0}}, 1, 1},
      {"a slow tap", {o}, 30, 1},
      {"a hold", {o}, 45, 0},
      {"a flick", {o, o + Vec2{60, 0}, o + Vec2{150, 0}, o + Vec2{300, 0}}, 0, 0},
      {"a drag out and back", {o, o + Vec2{0, 40}, o + Vec2{0, 80}, o + Vec2{0, 2}}, 1, 0},
      {"a release away from the press", {o, o + Vec2{200, 0}}, 0, 0},
  };
  // Held time counts: 30 frames (half a second) still click and 45 (three quarters) do not. Travel
  // counts at its farthest, not only at the end: the drag out and back lifts 2 pixels from its
  // press and still makes no click.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clicks_ = 0;
    input_.PointerDown(1, c.path.front());
    for (size_t i = 1; i < c.path.size(); ++i) {
      Frames(1);
      // The last point is left out of the moves and is given to PointerUp alone. The release far
      // from the press therefore comes with no move before it, and the distance has to be checked
      // on the release too.
      if (i + 1 < c.path.size()) input_.PointerMove(1, c.path[i]);
    }
    Frames(c.heldFrames);
    input_.PointerUp(1, c.path.back());
    EXPECT_EQ(clicks_, c.clicks);
    Frames(1);
  }
}

TEST_F(TouchesTest, ARefusedTapPressesNothingAndWatchersAreToldWhy) {
  struct Refuse : TouchGuard {
    // An empty string lets the touch through; other text refuses it and is passed on to the
    // watchers.
    std::string Refusal(const GameObject&) const override { return on ? "covered" : ""; }
    bool on = true;
  } guard;
  struct Told : PointerWatcher {
    void OnTouchDown(Vec2, double) override {}
    void OnTouchMove(Vec2, double) override {}
    void OnTouchUp(Vec2, double) override {}
    void OnTap(const GameObject* clicked, const std::string& refusal) override {
      // A refused tap has no clicked object, so its entry starts with the slash.
      taps.push_back((clicked ? clicked->Name() : "") + "/" + refusal);
    }
    std::vector<std::string> taps;
  } told;
  input_.AddGuard(&guard);
  input_.AddWatcher(&told);
  const Color rest = pad_->GetComponent<Image>()->GetColor();
  input_.PointerDown(1, {360, 300});
  EXPECT_EQ(pad_->GetComponent<Image>()->GetColor(), rest) << "no press shade";
  // Lifted between press and release to show that the answer given at the press stays with that
  // finger.
  guard.on = false;
  input_.PointerUp(1, {360, 300});
  EXPECT_EQ(clicks_, 0) << "a press refused is a tap refused";
  input_.PointerDown(1, {360, 300});
  input_.PointerUp(1, {360, 300});
  EXPECT_EQ(clicks_, 1);
  // Refused on its way up: a guard is asked again before the click.
  input_.PointerDown(1, {360, 300});
  guard.on = true;
  input_.PointerUp(1, {360, 300});
  EXPECT_EQ(clicks_, 1);
  // One entry for each of the three taps: refused at the press, clicked, refused at the release.
  EXPECT_EQ(told.taps, (std::vector<std::string>{"/covered", "Pad/", "/covered"}));
  // Both objects are locals, while input_ belongs to the fixture and outlives them, so they are
  // taken out before they go.
  input_.RemoveWatcher(&told);
  input_.RemoveGuard(&guard);
}

TEST_F(TouchesTest, NothingBeyondTheScreensEdgeTakesATouch) {
  // The garden's neighbouring screen, laid out beside this one as a wide window's bar shows it.
  int beyondClicks = 0;
  GameObject& beyond = world_.CreateObject("Beyond", pad_->Parent());
  beyond.transform().SetSizeDelta({720, 1280});
  // One screen width to the right: it covers x 720 to 1440, so the point at x 900 lies on a real
  // button and only the screen's edge can rule it out.
  beyond.transform().SetAnchoredPosition({720, 0});
  beyond.AddComponent<Image>();
  beyond.AddComponent<Button>()->AddListener([&] { ++beyondClicks; });
  world_.Tick(kFrame);
  // The far edges are already outside: x 720 and y 1280 take no touch on a 720 × 1280 screen, as x
  // and y count from 0.
  const Vec2 outside[] = {{900, 300}, {-1, 300}, {360, -5}, {360, 1280}, {720, 100}};
  for (const Vec2 p : outside) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    EXPECT_EQ(input_.Raycast(p), nullptr);
    input_.PointerDown(1, p);
    EXPECT_TRUE(input_.Touches().empty());
    input_.PointerMove(1, {360, 300});  // dragged onto the screen: still not a touch
    input_.PointerUp(1, {360, 300});
    input_.Zoom(p, 2);
    EXPECT_TRUE(input_.Touches().empty());
  }
  EXPECT_EQ(beyondClicks, 0);
  EXPECT_EQ(clicks_, 0);
  input_.PointerDown(1, {360, 300});
  input_.PointerUp(1, {360, 300});
  EXPECT_EQ(clicks_, 1) << "the screen itself still takes a tap";
}

TEST_F(TouchesTest, TheZoomHoldsTwoFingersAboutThePointerUntilItIsStill) {
  input_.Zoom({300, 200}, 1.5f);
  // Factors multiply while the fingers are held: 1.5 × 2 = 3 times the span. The first finger
  // stays where the first zoom put it, although the pointer has moved on to 310, 210.
  input_.Zoom({310, 210}, 2);
  ASSERT_EQ(input_.Touches().size(), 2u);
  EXPECT_EQ(input_.Touches()[0].position, (Vec2{300, 200})) << "one finger stays at the pointer";
  EXPECT_FLOAT_EQ(input_.Touches()[1].position.x, 300 + InputSystem::kZoomSpan * 3);
  input_.Zoom({300, 200}, 0);  // no factor: ignored
  // Taken at its word this would shrink the distance to almost nothing, but it is kept at 1 or
  // more.
  input_.Zoom({300, 200}, 1e-9f);
  EXPECT_GE((input_.Touches()[1].position - input_.Touches()[0].position).Length(), 1)
      << "the fingers never meet";
  EXPECT_EQ(clicks_, 0);
  // The cast drops a part of a frame, so two more are added to get past the end of the hold.
  Frames(static_cast<int>(InputSystem::kZoomHoldSeconds / kFrame) + 2);
  EXPECT_TRUE(input_.Touches().empty()) << "a still wheel lifts them";
}

TEST_F(TouchesTest, AKeyWentDownInTheFrameAfterItsPressOnly) {
  input_.KeyDown("R");
  EXPECT_TRUE(input_.KeyWentDown("r")) << "names are compared case aside";
  EXPECT_FALSE(input_.KeyWentDown("Escape"));
  // A single frame ends the "went down" state, although the key has not been released.
  world_.Tick(kFrame);
  EXPECT_FALSE(input_.KeyWentDown("R"));
}

TEST_F(TouchesTest, TheGestureReportsTheGrowthOfTheDistanceBetweenTwoFingersOnItsObject) {
  input_.PointerDown(1, {300, 300});
  input_.PointerDown(2, {400, 300});
  Frames(1);
  // The distance goes from 100 to 200, a scale of 2. The move after it leaves 150, and 150 / 200 =
  // 0.75, so each scale is measured against the last frame and not against the start.
  input_.PointerMove(2, {500, 300});
  Frames(1);
  input_.PointerMove(1, {350, 300});  // 150 apart
  Frames(1);
  Frames(1);                          // still: nothing to tell
  input_.PointerDown(3, {600, 300});  // a third finger changes nothing
  input_.PointerMove(3, {650, 300});
  Frames(1);
  // Both fingers lift before the next frame, and the gesture still completes just once. The third
  // finger, still down, doesn't carry it on.
  input_.PointerUp(1, {350, 300});
  input_.PointerUp(2, {500, 300});
  Frames(1);
  EXPECT_EQ(phases_, (std::vector<Phase>{Phase::kStarted, Phase::kChanged, Phase::kChanged,
                                         Phase::kCompleted}));
  ASSERT_EQ(scales_.size(), 2u);
  EXPECT_FLOAT_EQ(scales_[0], 2);
  EXPECT_FLOAT_EQ(scales_[1], 0.75f);
  EXPECT_FLOAT_EQ(gesture_->DeltaScale(), 1);
}

TEST_F(TouchesTest, FingersOnOnePointOrOffTheObjectMakeNoScale) {
  input_.PointerDown(1, {300, 300});
  input_.PointerDown(2, {300, 300});
  Frames(1);
  // The distance before this move is 0, so there is no ratio to take and the change is told with
  // scale 1.
  input_.PointerMove(2, {300.2f, 300});
  Frames(1);
  // The distance before is now 0.2. Dividing by it would give about 100 / 0.2 = 500, so so small a
  // distance counts as none and the scale is again 1.
  input_.PointerMove(2, {400, 300});
  Frames(1);
  ASSERT_EQ(scales_.size(), 2u);
  EXPECT_FLOAT_EQ(scales_[0], 1) << "no distance to divide by";
  EXPECT_FLOAT_EQ(scales_[1], 1);
  input_.PointerUp(1, {300, 300});
  input_.PointerUp(2, {400, 300});
  Frames(1);

  // Drops what the first pair of fingers told, so that the check below sees only the pair off the
  // pad.
  phases_.clear();
  input_.PointerDown(1, {300, 900});  // the lower half: not on the pad
  input_.PointerDown(2, {400, 900});
  Frames(1);
  input_.PointerMove(2, {500, 900});
  Frames(1);
  EXPECT_TRUE(phases_.empty());
  input_.PointerUp(1, {300, 900});
  input_.PointerUp(2, {500, 900});

  input_.Zoom({300, 300}, 1.25f);  // the zoom's fingers start at the pointer, on the pad
  // The gesture needs a frame at the first distance before the second zoom, or it would have
  // nothing to compare with.
  Frames(1);
  input_.Zoom({300, 300}, 2);
  Frames(1);
  // No completion yet: only two frames have passed and the zoom still holds its fingers.
  EXPECT_EQ(phases_, (std::vector<Phase>{Phase::kStarted, Phase::kChanged}));
}

}  // namespace
}  // namespace engine
