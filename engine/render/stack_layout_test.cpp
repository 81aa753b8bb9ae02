/*
 * Checks StackLayout on a small window: which parts take room, where each lands and how tall the
 * window becomes. The fixture builds a window with known spacing and padding, and each test adds
 * parts, lays out through Refresh or a world tick, then compares the tops and the height with sums
 * written out from those numbers.
 */
#include "engine/render/stack_layout.h"

#include <gtest/gtest.h>

#include "engine/render/graphic.h"
#include "engine/render/layout_group.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/text/font_library.h"

namespace engine {
namespace {

// Expected values build on the set-up: 100 above the first part, 10 between parts, 40 below the
// last. The starting height of 900 drops out because the stack fits its height.
class StackLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = &world_.CreateObject("Window");
    window_->transform().SetSizeDelta({600, 900});
    stack_ = window_->AddComponent<StackLayout>();
    stack_->SetSpacing(10);
    stack_->SetPadding(100, 40);
    stack_->SetFitHeight(true);
  }
  GameObject& AddPart(float height, float x = 0) {
    GameObject& part =
        world_.CreateObject("Part" + std::to_string(window_->Children().size()), window_);
    part.transform().SetSizeDelta({200, height});
    part.transform().SetAnchoredPosition({x, 0});
    return part;
  }
  // A part's top edge below the window's top edge.
  float Top(const GameObject& part) const {
    const Transform& t = part.transform();
    // Undoes the placing done by the layout, for an unscaled part anchored to the top edge. With
    // height 70, pivot 0.5 and an anchored y of -135, the top is -(-135 + 35) = 100.
    return -(t.AnchoredPosition().y + (1 - t.Pivot().y) * t.Size().y);
  }
  World world_;
  GameObject* window_ = nullptr;
  StackLayout* stack_ = nullptr;
};

// Each hidden row gives back its 150 and one spacing of 10, so the heights run 656, 496, 336. The
// button's extra 16 stays whichever part is above it.
TEST_F(StackLayoutTest, HiddenPartsTakeNoSpaceAndTheWindowFitsWhatIsShown) {
  GameObject& title = AddPart(70);
  GameObject& row = AddPart(150);
  GameObject& food = AddPart(150);
  GameObject& button = AddPart(100, 30);
  button.AddComponent<LayoutElement>()->SetSpaceBefore(16);
  struct Case {
    bool foodShown, rowShown;
    float height, buttonTop;
  } const cases[] = {
      {true, true, 100 + 70 + 150 + 150 + 100 + 3 * 10 + 16 + 40,
       100 + 70 + 150 + 150 + 3 * 10 + 16},
      {false, true, 100 + 70 + 150 + 100 + 2 * 10 + 16 + 40, 100 + 70 + 150 + 2 * 10 + 16},
      {false, false, 100 + 70 + 100 + 10 + 16 + 40, 100 + 70 + 10 + 16},
  };
  // The cases share one window, so each layout starts from the result of the one before and also
  // shows the window shrinking.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    food.SetActive(c.foodShown);
    row.SetActive(c.rowShown);
    stack_->Refresh();
    EXPECT_FLOAT_EQ(window_->transform().Size().y, c.height);
    EXPECT_FLOAT_EQ(Top(title), 100);
    EXPECT_FLOAT_EQ(Top(button), c.buttonTop);
    EXPECT_FLOAT_EQ(button.transform().AnchoredPosition().x, 30) << "its own horizontal place";
    EXPECT_FLOAT_EQ(button.transform().Size().y, 100) << "its own height";
  }
}

// The ignored part comes first among the children on purpose. If it counted, the message would
// start at 100 + 88 + 10 = 198 instead of 100.
TEST_F(StackLayoutTest, APartThatIgnoresTheLayoutKeepsItsPlace) {
  GameObject& close = AddPart(88, 250);
  close.AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  close.transform().SetAnchors({1, 1}, {1, 1});
  close.transform().SetAnchoredPosition({-34, -34});
  GameObject& message = AddPart(110);
  stack_->Refresh();
  EXPECT_EQ(close.transform().AnchoredPosition(), (Vec2{-34, -34}));
  EXPECT_FLOAT_EQ(Top(message), 100) << "the close button took no space";
  EXPECT_FLOAT_EQ(window_->transform().Size().y, 100 + 110 + 40);
}

TEST_F(StackLayoutTest, APartShownLateInTheFrameIsPlacedBeforeItIsDrawn) {
  AddPart(70);
  GameObject& late = AddPart(150);
  late.SetActive(false);
  // As a popup's set-up shows a row in its routine, after the frame's updates.
  world_.AddLateSystem([&late](double, double) { late.SetActive(true); });
  InstallLayoutPass(world_);
  // One tick has to both show the part and lay it out: the window is 370 tall with it and would be
  // 210 without.
  world_.Tick(1 / 60.0);
  EXPECT_FLOAT_EQ(Top(late), 100 + 70 + 10);
  EXPECT_FLOAT_EQ(window_->transform().Size().y, 100 + 70 + 150 + 10 + 40);
}

TEST_F(StackLayoutTest, AFittedTextIsAsTallAsItsLines) {
  // Text heights are measured with real glyphs, so without the fonts the comparisons below would
  // mean nothing.
  ASSERT_TRUE(FontLibrary::Default().Ok());
  GameObject& text = AddPart(300);
  Label* label = text.AddComponent<Label>();
  text.AddComponent<LayoutElement>()->SetFitText(true);
  GameObject& button = AddPart(100);
  auto heightFor = [&](const char* words) {
    label->SetText(words);
    stack_->Refresh();
    // The button's place is checked for each text, so the stack must use the fitted height and not
    // the 300 the part was made with.
    EXPECT_FLOAT_EQ(Top(button), 100 + text.transform().Size().y + 10) << words;
    return text.transform().Size().y;
  };
  const float one = heightFor("ひとこと");
  const float two = heightFor("ひとことでは言えない長さの説明が二行に分かれてならぶ");
  EXPECT_GT(one, 0);
  EXPECT_LT(one, 300) << "shorter than the box it was made with";
  // The second text has to wrap at the part's width of 200. The factor asks for clearly more than
  // one line without fixing the font's line height.
  EXPECT_GT(two, one * 1.5f);
  // An empty text still flows: it is 0 tall but the spacing after it remains, so the button's top
  // is 110.
  EXPECT_FLOAT_EQ(heightFor(""), 0);
}

}  // namespace
}  // namespace engine
