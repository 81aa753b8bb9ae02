#include "screens/tutorial_overlay_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/user_data.h"
#include "engine/render/graphic.h"
#include "engine/text/text_layout.h"
#include "tests/support/test_world.h"

namespace mirumoa {
namespace {

// The garden's overlay: 720 × 1280 around its centre, y up.
const OverlayRect kScreen{{-360, -640}, {360, 640}};
const engine::Vec2 kBalloon{560, 170};

struct BalloonCase {
  const char* what;
  engine::Vec2 authored;
  OverlayRect spot;
  std::vector<OverlayRect> keepClear;
  engine::Vec2 expected;
};

TEST(TutorialOverlayLayout, TheBalloonCoversNeitherTheSpotNorWhatIsKeptClear) {
  const OverlayRect middle{{-100, -100}, {100, 100}};
  const OverlayRect title{{-200, 220}, {200, 300}};
  const OverlayRect hint{{-280, 108}, {280, 144}};  // right above the spot, as a picker's
  const BalloonCase cases[] = {
      {"clear where authored: stays", {0, 400}, middle, {}, {0, 400}},
      {"over the spot: just above it, the side authored", {0, 50}, middle, {}, {0, 197}},
      {"over the spot, authored below: just below it", {0, -50}, middle, {}, {0, -197}},
      {"above would cover the title: below instead", {0, 50}, middle, {title}, {0, -197}},
      {"a hint just above the spot: above the hint too, the tail's length clear of it",
       {0, 50},
       middle,
       {hint},
       {0, 269}},
      {"above the hint would cover the title: below", {0, 50}, middle, {hint, title}, {0, -197}},
      {"no room above the spot at the top: below it",
       {0, 560},
       {{-50, 400}, {50, 620}},
       {},
       {0, 303}},
      {"follows the spot sideways, within the screen",
       {0, 0},
       {{200, -60}, {300, 60}},
       {},
       {68, 157}},
      {"nowhere fits: stays where authored", {0, 0}, {{-360, -640}, {360, 640}}, {}, {0, 0}},
  };
  for (const BalloonCase& c : cases) {
    const engine::Vec2 at =
        TutorialOverlayLayout::BalloonCentre(c.authored, kBalloon, kScreen, c.spot, c.keepClear);
    EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.what;
    EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.what;
  }
}

class TutorialOverlay : public testing::TestWorld {
 protected:
  // An object's rectangle in the step overlay's space.
  OverlayRect RectIn(const engine::GameObject& overlay, const engine::GameObject& o) const {
    const engine::Transform& t = o.transform();
    const engine::Affine m = overlay.transform().WorldMatrix().Inverse() * t.WorldMatrix();
    const engine::Vec2 a = m.Apply(t.RectMin()), b = m.Apply(t.RectMin() + t.Size());
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
  }
  // The rectangle a centred text's lines take, which lies well inside its box.
  OverlayRect LinesIn(const engine::GameObject& overlay, const engine::GameObject& o) const {
    const auto& label = *o.GetComponent<engine::Label>();
    const OverlayRect box = RectIn(overlay, o);
    const engine::TextLayout lines =
        engine::LayoutText(label.Text(), engine::StyleForText(label.Text(), label.Style()), 1,
                           static_cast<int>(box.Size().x));
    const engine::Vec2 c = box.Centre();
    const float w = static_cast<float>(lines.width) / 2, h = static_cast<float>(lines.height) / 2;
    return {{c.x - w, c.y - h}, {c.x + w, c.y + h}};
  }

  // Plays the shown steps up to `step` through their own buttons, the garden's timed hand-overs
  // given time to run.
  void PlayTo(int step) {
    for (int taps = 0; UserData::tutorialStep < step && taps < 40; ++taps) {
      Tap("Step" + std::to_string(UserData::tutorialStep) + "Button");
      Seconds(0.4);
    }
    ASSERT_EQ(UserData::tutorialStep, step);
  }

  // Neither the ring nor the balloon, its tail or the pointing hand runs over a text the step
  // keeps in sight.
  void ExpectInSight(int step, const std::vector<std::string>& texts) {
    const engine::GameObject& overlay = Get("Step" + std::to_string(step));
    const OverlayRect ring = RectIn(overlay, Get(overlay.Name() + "/Spot"));
    const engine::GameObject& balloon = Get(overlay.Name() + "/Balloon");
    std::vector<std::pair<const char*, OverlayRect>> over = {{"balloon", RectIn(overlay, balloon)}};
    for (const char* tail : {"TailUp", "TailDown"})
      if (const engine::GameObject* t = balloon.Find(tail); t && t->ActiveSelf())
        over.emplace_back("tail", RectIn(overlay, *t));
    if (const engine::GameObject* hand = overlay.Find("HandPoint"))
      over.emplace_back("hand", RectIn(overlay, *hand));
    for (const std::string& name : texts) {
      SCOPED_TRACE("step " + std::to_string(step) + ", " + name);
      const engine::GameObject& shown = Get(name);
      const OverlayRect lines =
          shown.GetComponent<engine::Label>() ? LinesIn(overlay, shown) : RectIn(overlay, shown);
      EXPECT_FALSE(ring.Overlaps(lines)) << "the ring runs over it";
      for (const auto& [what, r] : over)
        EXPECT_FALSE(r.Overlaps(lines)) << "the " << what << " hides it";
    }
  }
};

struct InSightCase {
  int step;
  std::vector<std::string> texts;
};

// The ring frames its target and the balloon talks beside it, and neither reaches the caption,
// hint, time or price that sits close around the target.
TEST_F(TutorialOverlay, RingAndBalloonLeaveTheTextsAroundTheTargetInSight) {
  const InSightCase cases[] = {
      {3, {"SeedCaption", "AnimalCaption"}},
      {5, {"Popup_SelectSeed(Clone)/HintText"}},
      {6, {"SeedCaption", "AnimalCaption"}},
      {8, {"Popup_SelectAnimal(Clone)/HintText"}},
      {9, {"GrowTimeText", "Popup_GrowStart(Clone)/FertilizerHint"}},
  };
  StartAtTitle();
  Tap("ButtonStart");
  Seconds(1.5);
  for (const InSightCase& c : cases) {
    PlayTo(c.step);
    ExpectInSight(c.step, c.texts);
  }
}

// The adventure's preparation and the cat's early return: the trip's time under the destination
// row, the chosen map's description in the picker's box, the words around the coin button.
TEST_F(TutorialOverlay, TheAdventureStepsLeaveTheWordsAroundTheTargetInSight) {
  const InSightCase cases[] = {
      {17,
       {"Popup_AdventureStart(Clone)/DurationCaption",
        "Popup_AdventureStart(Clone)/ShortTimeText"}},
      {20, {"Popup_SelectItem(Clone)/DescriptionPanel", "Popup_SelectItem(Clone)/HintText"}},
      {21,
       {"Popup_AdventureStart(Clone)/DurationCaption",
        "Popup_AdventureStart(Clone)/ShortTimeText"}},
      // Above and below the coin button lie words, so the hand points in from the side.
      {25,
       {"Popup_AdventureReturn(Clone)/UseCoinText",
        "Popup_AdventureReturn(Clone)/ButtonUseAdText"}},
  };
  StartAtTitle();
  // Back from the shop with the map bought, as steps 12 to 15 leave the game.
  UserData::SetFlag(key::kOpenItem(2), true);
  UserData::tutorialStep = 15;
  UserData::screenNumber = 1;  // the cat's screen, where step 11 moved the garden
  Open("GameScene");
  Seconds(1.5);
  for (const InSightCase& c : cases) {
    PlayTo(c.step);
    ExpectInSight(c.step, c.texts);
  }
}

}  // namespace
}  // namespace mirumoa
