/*
 * Drives a scrolling list from outside: made-up fingers and wheel notches go into an InputSystem,
 * the world is ticked at a fixed frame, and the content's position and the rows' clicks are read
 * back. One fixture builds the list in code and gives its tests helpers to drag, wait and measure.
 * Screen points have y down while the content's position has y up, so a finger moving up raises
 * the scrolled amount. The other fixture writes scenes to a temporary folder and checks what the
 * loader builds and the text of its errors.
 */
#include "engine/input/scroll_view.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/device/asset_path.h"
#include "engine/input/button.h"
#include "engine/input/input_system.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/grid_layout.h"
#include "engine/render/rect_mask.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr double kFrame = 1 / 60.0;

// A 400 × 600 masked list in the middle of a 720 × 1280 screen (x 160..560, y 340..940), with
// twenty 100-unit rows that count their clicks: 1400 units of it lie outside the view.
class ScrollViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize({720, 1280});
    GameObject& canvas = world_.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    scroll_ = &world_.CreateObject("Scroll", &canvas);
    scroll_->transform().SetSizeDelta({400, 600});
    scroll_->AddComponent<Image>();
    mask_ = scroll_->AddComponent<RectMask>();
    content_ = &world_.CreateObject("Content", scroll_);
    Transform& ct = content_->transform();
    // Anchors and pivot both sit on the top edge, so the anchored y is 0 at the top and grows as
    // the list scrolls down. With the anchors stretched sideways, a zero size delta gives the
    // content the viewport's own width.
    ct.SetAnchors({0, 1}, {1, 1});
    ct.SetPivot({0.5f, 1});
    ct.SetSizeDelta({0, 0});
    auto* grid = content_->AddComponent<GridLayout>();
    grid->SetCellSize({400, 100});
    grid->SetColumns(1);
    grid->SetFitHeight(true);
    for (int i = 0; i < 20; ++i) {
      GameObject& row = world_.CreateObject("Row" + std::to_string(i), content_);
      row.AddComponent<Image>();
      row.AddComponent<Button>()->AddListener([this, i] { clicks_.push_back(i); });
    }
    // Keeps the default content path, so the child above has to be named "Content".
    view_ = scroll_->AddComponent<ScrollView>();
    world_.Tick(kFrame);
  }

  // Moves a finger in equal steps, one frame each, and lifts it unless told not to.
  void Drag(Vec2 from, Vec2 to, int steps, bool lift = true) {
    input_.PointerDown(1, from);
    for (int i = 1; i <= steps; ++i) {
      // The float cast keeps the share from being an integer division, which would leave the
      // finger at `from` until the last step. No frame follows the lift, so callers see the state
      // at the moment of release.
      input_.PointerMove(1, Lerp(from, to, float(i) / steps));
      world_.Tick(kFrame);
    }
    if (lift) input_.PointerUp(1, to);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Tick(kFrame);
  }
  // How far the list has scrolled down from its top.
  float Scrolled() const { return content_->transform().AnchoredPosition().y; }
  // Hidden rows still count, so an index keeps naming the same row after others are switched off.
  GameObject& Row(int i) const { return *content_->Children()[i]; }

  // Must stay above input_, which is built on it: members are constructed in this order and
  // destroyed in reverse.
  World world_;
  InputSystem input_{world_};
  GameObject* scroll_ = nullptr;
  GameObject* content_ = nullptr;
  RectMask* mask_ = nullptr;
  ScrollView* view_ = nullptr;
  std::vector<int> clicks_;
};

TEST_F(ScrollViewTest, ADragScrollsByTheFingersDistanceAndCancelsTheClick) {
  view_->SetInertia(false);
  // The finger stays down so that the shade can be checked before the release. It lands 800 - 340
  // = 460 below the list's top, which is row 4.
  Drag({360, 800}, {360, 500}, 10, false);
  EXPECT_FLOAT_EQ(Scrolled(), 300);
  EXPECT_EQ(Row(4).GetComponent<Image>()->GetColor(), Color{})
      << "the row pressed first is no longer shaded as pressed";
  input_.PointerUp(1, {360, 500});
  EXPECT_TRUE(clicks_.empty());
  EXPECT_FLOAT_EQ(view_->VerticalNormalizedPosition(), 1 - 300.f / 1400);
}

TEST_F(ScrollViewTest, ATapClicksTheRowAndAFingerThatTravelsNeverDoes) {
  struct Case {
    float travel;  // screen pixels, downwards, within row 0 (y 340..440)
    bool vertical;
    bool clicks;
  };
  // A finger that travels is a drag even where nothing scrolls.
  const Case cases[] = {{0, true, true}, {5, true, true}, {40, true, false}, {40, false, false}};
  // The limit between a tap and a drag lies somewhere between 5 and 40 pixels. All cases share one
  // list, so the clicks are cleared each time, and clamping keeps it at 0 for the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.travel << (c.vertical ? " scrolling" : " fixed"));
    clicks_.clear();
    view_->SetVertical(c.vertical);
    view_->SetMovement(ScrollView::Movement::kClamped);
    Drag({360, 380}, {360, 380 + c.travel}, 2);
    EXPECT_EQ(clicks_, c.clicks ? std::vector<int>{0} : std::vector<int>{});
    EXPECT_FLOAT_EQ(Scrolled(), 0) << "the list's top cannot be pulled down when clamped";
  }
}

TEST_F(ScrollViewTest, InertiaCarriesTheListOnAfterReleaseUntilItStops) {
  Drag({360, 900}, {360, 700}, 10);  // 1200 pixels a second
  const float released = Scrolled();
  // Half the finger's speed is enough, which leaves room for smoothing in how the velocity is
  // measured.
  ASSERT_GT(view_->Velocity().y, 600);
  Frames(10);
  EXPECT_GT(Scrolled(), released + 50) << "the list glides on";
  Frames(600);
  // Compared with exact zero: ten seconds of slowing by a share alone would leave a tiny speed, so
  // the glide has to be cut off at some point.
  EXPECT_EQ(view_->Velocity(), Vec2{});
  const float rest = Scrolled();
  Frames(2);
  EXPECT_EQ(Scrolled(), rest);
  EXPECT_GE(rest, 0);
  EXPECT_LE(rest, 1400);

  Drag({360, 900}, {360, 700}, 10);
  Frames(3);
  // Another pointer, pressed inside the view after the first was lifted, so this is one finger
  // holding the list and not a pinch.
  input_.PointerDown(2, {360, 640});
  EXPECT_EQ(view_->Velocity(), Vec2{}) << "a finger put down stops the glide";
  const float held = Scrolled();
  Frames(3);
  EXPECT_EQ(Scrolled(), held);
}

TEST_F(ScrollViewTest, TheEndsHoldWhenClampedAndSpringBackWhenElastic) {
  for (auto movement : {ScrollView::Movement::kClamped, ScrollView::Movement::kElastic}) {
    const bool elastic = movement == ScrollView::Movement::kElastic;
    SCOPED_TRACE(elastic ? "elastic" : "clamped");
    view_->SetMovement(movement);
    for (float end : {0.f, 1400.f}) {
      // Each round starts from a known end: position 1 is 0 units scrolled, position 0 is all
      // 1400.
      view_->SetVerticalNormalizedPosition(end == 0 ? 1 : 0);
      ASSERT_FLOAT_EQ(Scrolled(), end);
      const float pull = end == 0 ? 200 : -200;  // downwards at the top, upwards at the bottom
      Drag({360, 640}, {360, 640 + pull}, 5, false);
      // Has the sign of the pull when the list gives way. At the top a pull of 200 makes
      // Scrolled() negative, so `past` is positive; at the bottom a pull of -200 takes it beyond
      // 1400, so `past` is negative. The product is above 0 in both.
      const float past = end - Scrolled();
      if (elastic) {
        EXPECT_GT(past * pull, 0) << "the list stretches the finger's way";
        EXPECT_LT(std::fabs(past), 200) << "but less than the finger moved";
      } else {
        EXPECT_FLOAT_EQ(Scrolled(), end);
      }
      input_.PointerUp(1, {360, 640 + pull});
      // Two seconds, many times the spring's rough 0.1, so the list must have settled on the end
      // itself with no speed left.
      Frames(120);
      EXPECT_FLOAT_EQ(Scrolled(), end);
      EXPECT_EQ(view_->Velocity(), Vec2{});
    }
  }
}

TEST_F(ScrollViewTest, ASecondFingerTurnsTheScrollIntoAPinchThatMovesNothing) {
  // 200 pixels in five frames is 2400 a second, so any speed that outlived the pinch would show
  // clearly in the frames after both fingers lift.
  Drag({360, 900}, {360, 700}, 5, false);
  const float scrolled = Scrolled();
  input_.PointerDown(2, {500, 800});
  Drag({360, 700}, {360, 400}, 5, false);  // the first finger goes on moving
  input_.PointerMove(2, {500, 950});
  Frames(5);
  EXPECT_FLOAT_EQ(Scrolled(), scrolled) << "neither finger scrolls while both are down";
  input_.PointerUp(1, {360, 400});
  input_.PointerUp(2, {500, 950});
  Frames(60);
  EXPECT_FLOAT_EQ(Scrolled(), scrolled) << "and nothing glides after";
  EXPECT_TRUE(clicks_.empty());

  input_.Zoom({360, 640}, 1.5f);  // the wheel's pinch holds two fingers too
  // No frame passes between the zoom and this press, so the zoom's two fingers are still held when
  // the drag begins.
  Drag({360, 900}, {360, 700}, 5);
  EXPECT_FLOAT_EQ(Scrolled(), scrolled);
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinTheEnds) {
  // Two notches at 60 units each give 120, applied at once without a frame.
  input_.Wheel({360, 640}, -2);
  EXPECT_FLOAT_EQ(Scrolled(), 120);
  // Five notches back would be 300 units, but only 120 are left. The wheel stops at the end even
  // though the list is elastic here.
  input_.Wheel({360, 640}, 5);
  EXPECT_FLOAT_EQ(Scrolled(), 0);
  input_.Wheel({360, 100}, -2);
  EXPECT_FLOAT_EQ(Scrolled(), 0) << "a wheel turned away from the list leaves it";
}

TEST_F(ScrollViewTest, NormalizedPositionsAndAShortListThatStaysAtTheTop) {
  view_->SetVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(Scrolled(), 700);
  EXPECT_FLOAT_EQ(view_->VerticalNormalizedPosition(), 0.5f);
  view_->ScrollToTop();
  EXPECT_FLOAT_EQ(Scrolled(), 0);

  view_->SetVerticalNormalizedPosition(0);
  for (int i = 4; i < 20; ++i) Row(i).SetActive(false);
  // Lets the layout shrink to 4 × 100 = 400 units. The list may still be far from its top, yet the
  // position already reads 1 because the content fits.
  Frames(1);
  EXPECT_FLOAT_EQ(view_->VerticalNormalizedPosition(), 1) << "four rows fit the view";
  Frames(60);
  EXPECT_FLOAT_EQ(Scrolled(), 0) << "a list that shrank goes back to its top";
  Drag({360, 800}, {360, 600}, 5);
  Frames(120);
  EXPECT_FLOAT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, HorizontalScrollingCountsFromTheLeft) {
  view_->SetVertical(false);
  view_->SetHorizontal(true);
  // The pivot is in the middle, so 400 units stick out on each side and the position starts at 400
  // / 800.
  content_->transform().SetSizeDelta({800, 0});  // 1200 wide, centred: 800 units outside
  EXPECT_FLOAT_EQ(view_->HorizontalNormalizedPosition(), 0.5f);
  // The finger goes 200 to the left, which uncovers 200 more on the right: (400 + 200) / 800 =
  // 0.75.
  Drag({400, 640}, {200, 640}, 5);
  view_->StopMovement();
  EXPECT_FLOAT_EQ(view_->HorizontalNormalizedPosition(), 0.75f);
  EXPECT_FLOAT_EQ(Scrolled(), 0) << "the fixed axis stays put";
  view_->SetHorizontalNormalizedPosition(0);
  // From the centred place the content moves right by its hidden 400 units until the left edges
  // meet.
  EXPECT_FLOAT_EQ(content_->transform().AnchoredPosition().x, 400);
}

TEST_F(ScrollViewTest, RowsOutsideTheMaskTakeNoTouches) {
  const Vec2 belowView{360, 990};  // row 6 lies there, under the view's bottom edge
  EXPECT_EQ(input_.Raycast(belowView), nullptr);
  input_.PointerDown(1, belowView);
  input_.PointerUp(1, belowView);
  EXPECT_TRUE(clicks_.empty());
  EXPECT_EQ(input_.Raycast({360, 930}), &Row(5));
  // Shows that the mask alone kept the touch away: without it the same point reaches the row.
  mask_->SetEnabled(false);
  EXPECT_EQ(input_.Raycast(belowView), &Row(6));
}

class ScrollViewDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir_ = std::filesystem::temp_directory_path() / ("scroll_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "Scenes");
    SetAssetRoot(dir_);
    Loader::ForgetFiles();
    RegisterScrollComponents();
    ComponentRegistry::Register<Image>("Image");
  }
  void TearDown() override {
    Loader::ForgetFiles();
    std::filesystem::remove_all(dir_);
  }
  std::optional<std::string> Build(const std::string& name, const std::string& scrollProperties) {
    // The properties are pasted in as raw JSON fields. The stream is a temporary, so the file is
    // flushed and closed at the end of this statement, before the loader reads it.
    std::ofstream(dir_ / "Scenes" / (name + ".json"))
        << R"({"objects": [{"name": "List", "components": [
        {"type": "Image"}, {"type": "RectMask"},
        {"type": "ScrollView", )"
        << scrollProperties << R"(}],
      "children": [{"name": "Content", "components": [{"type": "GridLayout",
        "cellSize": [200, 240], "spacing": [16, 16], "padding": [0, 0, 0, 0], "columns": 3,
        "fitHeight": true}]}]}]})";
    return Loader::BuildScene(world_, name);
  }
  std::filesystem::path dir_;
  World world_;
};

TEST_F(ScrollViewDataTest, DataFilesConfigureTheListAndNameWhatIsWrong) {
  EXPECT_EQ(Build("Good", R"("content": "Content", "vertical": true, "horizontal": false,
                             "inertia": true, "decelerationRate": 0.135, "movement": "clamped")"),
            std::nullopt);
  auto* view = world_.Find("List")->GetComponent<ScrollView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetMovement(), ScrollView::Movement::kClamped);
  EXPECT_EQ(view->Content(), world_.Find("Content"));

  const std::pair<const char*, const char*> cases[] = {
      {R"("content": "Rows")", "no content object \"Rows\""},
      {R"("speed": 3)", "unknown property 'speed'"},
      {R"("movement": "bouncy")", "'movement'"},
      {R"("decelerationRate": 1.5)", "'decelerationRate'"},
  };
  // Gives each bad scene its own file, Bad0 to Bad3.
  int n = 0;
  for (auto [properties, message] : cases) {
    std::optional<std::string> error = Build("Bad" + std::to_string(n++), properties);
    // Has to stop the test here, since the next line reads through `error`.
    ASSERT_TRUE(error) << properties;
    EXPECT_NE(error->find(message), std::string::npos) << *error;
  }
}

}  // namespace
}  // namespace engine
