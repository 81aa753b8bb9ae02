// The picture book's zoom as fingers make it: the grid's limits and its glide back, the gestures
// it ignores, and the large picture's zoom, drag and reset.
#include <cmath>

#include "collection/collection_test_support.h"
#include "collection/pinch_scaling_manager.h"
#include "collection/scale_image_touch_behavior.h"
#include "engine/render/grid_layout.h"

namespace mirumoa {
namespace {

// Drives the zoom components with simulated fingers on the real scenes, one frame at a time, and
// compares the resulting scales, cell sizes and positions. ZoomTest opens the dictionary and works
// on its grid; PictureTest goes on from there to the enlarged picture. Press must come before
// Spread, because it stores the centre that Spread and Lift place the fingers around.
constexpr float kFrame = 1.f / 60;

class ZoomTest : public testing::CollectionTest {
 protected:
  void SetUp() override {
    CollectionTest::SetUp();
    UserData::SetFlag(key::kOpenPlant(3), true);
    Open("DictionaryScene");
    book_ = Get("Book").GetComponent<PinchScalingManager>();
    ASSERT_NE(book_, nullptr);
  }
  // Two fingers put down `apart` pixels from each other about a point, a frame to settle.
  void Press(engine::Vec2 at, float apart) {
    centre_ = at;
    input_.PointerDown(1, {at.x - apart / 2, at.y});
    input_.PointerDown(2, {at.x + apart / 2, at.y});
    Frames(1);
  }
  // Takes the new distance between the fingers, not a change to it, and moves both evenly so their
  // middle stays put.
  void Spread(float apart) {
    input_.PointerMove(1, {centre_.x - apart / 2, centre_.y});
    input_.PointerMove(2, {centre_.x + apart / 2, centre_.y});
    Frames(1);
  }
  void Lift() {
    input_.PointerUp(1, {centre_.x, centre_.y});
    input_.PointerUp(2, {centre_.x, centre_.y});
    Frames(1);
  }
  // Rounds up to whole frames: a TweenSecond of 0.2 gives 12.
  int GlideFrames() const { return static_cast<int>(std::ceil(book_->TweenSecond / kFrame)); }

  PinchScalingManager* book_ = nullptr;
  engine::Vec2 centre_;
};

TEST_F(ZoomTest, ThePinchHoldsItsLimitsAndGlidesBackIntoTheRestingRange) {
  const RangeClass hard = book_->RangeScale, rest = book_->RangeLimitedScale;
  // The cases below need room between the two ranges; without it nothing would glide back.
  ASSERT_LT(hard.min, rest.min);
  ASSERT_GT(hard.max, rest.max);
  const engine::GridLayout& grid = *Get("Book/Viewport/Grid").GetComponent<engine::GridLayout>();
  const engine::Vec2 cell = grid.CellSize();
  struct Case {
    float spread;  // the fingers' distance over their distance at the start
    float held;    // the zoom while they stay
    float rests;   // the zoom after the glide
  };
  // With a hard range of 0.8 to 2 and a resting range of 1 to 1.6, the rows read: 1.5 stays; 3 is
  // held at 2 and rests at 1.6; 1.8 is held and rests at 1.6; 0.2 is held at 0.8 and rests at 1.
  const Case cases[] = {
      {1.5f, 1.5f, 1.5f},
      {hard.max + 1, hard.max, rest.max},
      {(hard.max + rest.max) / 2, (hard.max + rest.max) / 2, rest.max},
      {0.2f, hard.min, rest.min},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spread);
    Press({360, 500}, 200);
    // Spreads in four steps, for 1.5 to 225, 250, 275 and 300 pixels. The zoom starts at 1, so the
    // last distance over 200 is the zoom asked for.
    for (float step : {0.25f, 0.5f, 0.75f, 1.f}) Spread(200 * (1 + (c.spread - 1) * step));
    EXPECT_FLOAT_EQ(book_->scale, c.held);
    EXPECT_FLOAT_EQ(grid.CellSize().x, cell.x * c.held);
    EXPECT_FLOAT_EQ(Get("Book/Viewport/Stars").transform().LocalScale().x, c.held);
    Lift();  // the glide starts on this frame
    const float share = std::fabs(c.held - c.rests) * kFrame / book_->TweenSecond;
    // Lift has already run the first frame of the glide, so for 12 frames these 5 more reach its
    // middle.
    Frames(GlideFrames() / 2 - 1);
    if (c.held != c.rests) {
      EXPECT_NEAR(book_->scale, (c.held + c.rests) / 2, share + 1e-4f) << "linear in time";
    }
    Frames(GlideFrames());
    EXPECT_NEAR(book_->scale, c.rests, share + 1e-4f) << "at most one frame's share past it";
    const float after = book_->scale;
    Frames(10);
    EXPECT_EQ(book_->scale, after) << "and there it stays";
    // Back to 1 for the next case.
    Press({360, 500}, 200);
    // Pinches by the inverse of the zoom: at 1.6 the fingers close to 125 pixels, and 1.6 × 125 /
    // 200 is 1.
    Spread(200 / book_->scale);
    Lift();
    Frames(GlideFrames() + 2);
    ASSERT_NEAR(book_->scale, 1, 1e-4f);
  }
}

TEST_F(ZoomTest, OnlyTwoFingersStartAPinchAndNeitherAPointNorALiftDividesByZero) {
  input_.PointerDown(1, {300, 500});
  Frames(1);
  input_.PointerMove(1, {200, 500});
  Frames(1);
  EXPECT_FALSE(book_->isPinch) << "one finger scrolls";
  input_.PointerUp(1, {200, 500});

  Press({360, 500}, 0);  // two fingers on one point: nothing to measure from
  EXPECT_FALSE(book_->isPinch);
  Spread(300);
  EXPECT_TRUE(book_->isPinch) << "it starts once they part";
  // The pinch began at 300 pixels, so the ratio is 0 / 300 and the zoom is held at the lower hard
  // limit.
  Spread(0);
  EXPECT_EQ(book_->scale, book_->RangeScale.min);
  EXPECT_TRUE(std::isfinite(book_->scale));
  Lift();
  EXPECT_FALSE(book_->isPinch);
  Frames(GlideFrames() + 2);

  Press({360, 500}, 200);
  Spread(300);
  const float zoom = book_->scale;
  input_.PointerDown(3, {100, 700});
  input_.PointerMove(3, {50, 900});
  Frames(1);
  EXPECT_FLOAT_EQ(book_->scale, zoom) << "a third finger changes nothing";
  input_.PointerUp(3, {50, 900});
  // Both fingers lift where Spread(300) left them, 150 pixels either side of 360, so lifting adds
  // no movement.
  input_.PointerUp(2, {510, 500});
  Frames(1);
  EXPECT_FALSE(book_->isPinch) << "one finger left ends the pinch";
  input_.PointerUp(1, {210, 500});
  Frames(GlideFrames() + 2);
}

TEST_F(ZoomTest, ThePlantListsRowsGrowWholeUnderThePinch) {
  Open("ListPlantScene");
  // book_ belongs to the dictionary scene, so the list's own component is fetched, and
  // GlideFrames, which reads book_, is not used here.
  auto* list = Get("List").GetComponent<PinchScalingManager>();
  ASSERT_NE(list, nullptr);
  const engine::Vec2 size = Get("Plant1").transform().SizeDelta();
  Press({360, 700}, 200);
  Spread(300);
  EXPECT_FLOAT_EQ(list->scale, 1.5f);
  EXPECT_EQ(Get("Plant1").transform().SizeDelta(), size) << "a row keeps its own layout";
  EXPECT_FLOAT_EQ(Get("Plant1").transform().LocalScale().x, 1.5f);
  Lift();
}

class PictureTest : public ZoomTest {
 protected:
  void SetUp() override {
    ZoomTest::SetUp();
    // Works because ZoomTest::SetUp marked plant 3 as found before opening the scene.
    Tap("BookPlant3");
    ASSERT_TRUE(Shown("BookPicture"));
    picture_ = &Get("BookPictureImage");
    behavior_ = picture_->GetComponent<ScaleImageTouchBehavior>();
    home_ = picture_->transform().LocalPosition();
  }
  float Zoom() const { return picture_->transform().LocalScale().x; }
  engine::Vec2 OnScreen(engine::Vec2 local) const {
    return engine::ObjectToScreen(*picture_)->Apply(local);
  }

  engine::GameObject* picture_ = nullptr;
  ScaleImageTouchBehavior* behavior_ = nullptr;
  engine::Vec3 home_;
};

TEST_F(PictureTest, ThePictureZoomsAboutTheFingerWithinItsLimitsAndDropsAStepThatCrossesThem) {
  EXPECT_EQ(behavior_->maxZoom, 3);
  Press({300, 450}, 100);
  // The point under the finger that went down first is where the zoom holds still.
  const engine::Vec2 anchor{250, 450};
  // Notes which point of the picture lies under the anchor before zooming; mapping it back to the
  // screen afterwards shows whether it held still.
  const engine::Vec2 local = engine::ObjectToScreen(*picture_)->Inverse().Apply(anchor);
  Spread(200);
  EXPECT_FLOAT_EQ(Zoom(), 2);
  EXPECT_NEAR(OnScreen(local).x, anchor.x, 0.05f);
  EXPECT_NEAR(OnScreen(local).y, anchor.y, 0.05f);
  // Each step multiplies the current zoom by the change since the last distance: 2 × 280 / 200 is
  // 2.8.
  Spread(280);
  EXPECT_FLOAT_EQ(Zoom(), 2.8f);
  Spread(320);  // 3.2: past the limit, dropped whole rather than held at 3
  EXPECT_FLOAT_EQ(Zoom(), 2.8f);
  Spread(160);
  EXPECT_NEAR(Zoom(), 1.4f, 1e-5f) << "measured against the dropped step's distance, 320";
  Spread(100);  // 1.4 × 100 / 160 would be below 1
  EXPECT_NEAR(Zoom(), 1.4f, 1e-5f);
  Lift();
}

TEST_F(PictureTest, ADragMovesItAndClosingOrTheRKeyPutsItBack) {
  input_.PointerDown(1, {360, 450});
  for (int i = 1; i <= 5; ++i) {
    input_.PointerMove(1, {360 + 20.f * i, 450 - 10.f * i});
    Frames(1);
  }
  input_.PointerUp(1, {460, 400});
  Frames(1);
  const engine::Vec3 moved = picture_->transform().LocalPosition();
  EXPECT_NEAR(moved.x - home_.x, 100, 0.01f) << "it follows the finger";
  // The finger went from y 450 to 400; screen y grows downwards and the picture's upwards, so the
  // move is +50.
  EXPECT_NEAR(moved.y - home_.y, 50, 0.01f);

  input_.KeyDown("R");
  Frames(1);
  EXPECT_EQ(picture_->transform().LocalPosition(), home_);

  Press({360, 450}, 100);
  Spread(150);
  Lift();
  // Unlike the grid, the picture keeps its zoom after the fingers lift, so the reset below comes
  // from closing the view.
  ASSERT_FLOAT_EQ(Zoom(), 1.5f);
  Tap("ButtonBatsu");
  EXPECT_FALSE(Shown("BookPicture"));
  EXPECT_FLOAT_EQ(Zoom(), 1);
  EXPECT_EQ(picture_->transform().LocalPosition(), home_);
}

}  // namespace
}  // namespace mirumoa
