#include "screens/tutorial_overlay_layout.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace mirumoa
