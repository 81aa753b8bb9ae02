/*
 * Runs the garden's tween-driven motions in a bare world, in fixed frames of 1/60 s, and compares
 * scale, position and alpha at chosen moments of a cycle. The fixture keeps its own count of
 * elapsed time, which At moves forward and never back, so a test must ask for its moments in
 * rising order. The coin test goes further: it builds coins from their prefab, which needs the
 * game's components registered first, and learns where each coin ended from a component that notes
 * its position on being destroyed.
 */
#include "popups/grow/garden_effects.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/game.h"
#include "core/fake_devices.h"
#include "core/user_data.h"
#include "engine/device/random.h"
#include "engine/render/graphic.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"

namespace mirumoa {
namespace {

using engine::Vec3;

class GardenEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override { UserData::ResetSharedState(); }
  void TearDown() override { UserData::ResetSharedState(); }

  // Runs frames until `seconds` have passed since the effects were made.
  void At(double seconds) {
    // The 1e-9 absorbs the rounding of summed 1/60 steps, which could otherwise cost an extra
    // frame. A moment already passed runs no frame at all.
    while (elapsed_ + 1e-9 < seconds) {
      world_.Tick(1.0 / 60);
      elapsed_ += 1.0 / 60;
    }
  }
  template <typename Effect>
  engine::GameObject& Make(const char* name) {
    engine::GameObject& o = world_.CreateObject(name);
    o.AddComponent<engine::Image>();
    o.AddComponent<Effect>();
    return o;
  }
  static void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.z, expected.z, 1e-3);
  }

  engine::World world_;
  double elapsed_ = 0;
};

TEST_F(GardenEffectsTest, APlantSquashesAndStretchesEveryTwoAndAHalfSecondsFromItsOwnScale) {
  engine::GameObject& plant = world_.CreateObject("Plant1");
  plant.transform().SetLocalScale({2, 2, 1});
  plant.AddComponent<PlantAnimation>();
  // The pause, then 115, 122 and back to 120 (of a plant drawn at 120), on every loop.
  for (double loop : {0.0, 2.5, 5.0}) {
    SCOPED_TRACE(loop);
    // The rest ends at 1.5 s, the squash at 1.9 and the stretch at 2.2, which leaves 0.3 s to
    // return before the next loop at 2.5. The later loops would show a scale that drifts from
    // cycle to cycle.
    At(loop + 1.5);
    ExpectNear(plant.transform().LocalScale(), {2, 2, 1});
    At(loop + 1.9);
    ExpectNear(plant.transform().LocalScale(), {2, 2 * 115 / 120.f, 1});
    At(loop + 2.2);
    ExpectNear(plant.transform().LocalScale(), {2, 2 * 122 / 120.f, 1});
  }
}

TEST_F(GardenEffectsTest, AGrowMarkPopsEachTimeItIsShown) {
  engine::GameObject& mark = Make<GrowMarkAnimation>("Grow1");
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    const double shown = elapsed_;
    // No frame has run since the mark was shown, so the flat shape must be set on enabling and not
    // by the first tick.
    ExpectNear(mark.transform().LocalScale(), {0.8f, 0.4f, 1});
    At(shown + 0.4);
    ExpectNear(mark.transform().LocalScale(), {0.6f, 1.4f, 1});
    At(shown + 0.9);
    ExpectNear(mark.transform().LocalScale(), {1.2f, 1.2f, 1});  // and stays
    mark.SetActive(false);
    At(elapsed_ + 0.1);
    mark.SetActive(true);
  }
}

TEST_F(GardenEffectsTest, ASparkleFadesInAndOutAfterPausesOfNoneOrOneSecond) {
  engine::Random::Seed(7);
  engine::GameObject& shine = world_.CreateObject("Shine1");
  auto* image = shine.AddComponent<engine::Image>();
  image->SetColor({1, 1, 1, 0});
  shine.AddComponent<ShineAnimation>();
  // Over many cycles the alpha stays in range, reaches full and comes back to none.
  float highest = 0;
  int darkFrames = 0;
  for (int frame = 0; frame < 60 * 30; ++frame) {
    world_.Tick(1.0 / 60);
    const float a = image->GetColor().a;
    ASSERT_GE(a, 0);
    ASSERT_LE(a, 1);
    highest = std::max(highest, a);
    if (a == 0) ++darkFrames;
  }
  EXPECT_NEAR(highest, 1, 1e-4);
  // Each 2 s of fading is preceded by a pause of 0 or 1 s: some dark frames, well under half.
  EXPECT_GT(darkFrames, 60);
  // A cycle lasts 2 or 3 s, so the 1800 frames hold 10 to 15 of them; even a 1 s pause in each
  // would give only about 600 dark frames.
  EXPECT_LT(darkFrames, 60 * 10);
}

TEST_F(GardenEffectsTest, TheTutorialHandSlidesOnlyAtTheStepsThatAskForASwipe) {
  struct Case {
    int step;
    Vec3 from, to;
  } cases[] = {{11, {-150, -40, 0}, {150, -40, 0}},
               {29, {150, -40, 0}, {-150, -40, 0}},
               {12, {7, 7, 0}, {7, 7, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    // Set before the hand is made, because the hand picks its motion when it starts.
    UserData::tutorialStep = c.step;
    engine::GameObject& hand = world_.CreateObject("Hand");
    hand.transform().SetLocalPosition({7, 7, 0});
    auto* image = hand.AddComponent<engine::Image>();
    hand.AddComponent<HandAnimation>();
    const double made = elapsed_;
    // The slide runs from 1 s to 2 s and the fade is over by 2.5 s, when the loop restarts. The
    // checks around those turns stand one frame off, so that rounding cannot put them on the wrong
    // side.
    At(made + 1.0);
    ExpectNear(hand.transform().LocalPosition(), c.from);
    At(made + 2.0 + 1.0 / 60);
    ExpectNear(hand.transform().LocalPosition(), c.to);
    At(made + 2.5 - 1.0 / 60);
    EXPECT_NEAR(image->GetColor().a, c.step == 12 ? 1 : 0, 0.01) << "faded out";
    At(made + 2.5 + 1.0 / 60);
    ExpectNear(hand.transform().LocalPosition(), c.from);  // each loop starts over
    EXPECT_NEAR(image->GetColor().a, 1, 1e-3);
    hand.Destroy();
  }
}

// Where each coin of a harvest was when it went.
class LastPlace : public engine::Component {
 public:
  // Static, because a coin takes its component with it when it goes.
  static inline std::vector<Vec3> places;

 protected:
  void OnDestroy() override { places.push_back(transform().LocalPosition()); }
};

TEST_F(GardenEffectsTest, EveryCoinOfAHarvestEndsAtTheCounterAndGoesWithinTwoSeconds) {
  FakeDevices devices;
  RegisterGameComponents();
  LastPlace::places.clear();
  engine::GameObject& parent = world_.CreateObject("CoinParent1");
  for (int i = 1; i <= 10; ++i) {
    engine::Loader::Instance coin =
        engine::Loader::Instantiate(world_, "Prefabs/Objects/Coin", &parent);
    // The next line uses the object, so a failed load has to end the test here.
    ASSERT_NE(coin.object, nullptr) << coin.error;
    coin.object->AddComponent<LastPlace>();
  }
  At(0.5);
  EXPECT_EQ(parent.Children().size(), 10u) << "each waits at least half a second";
  At(2.05);
  EXPECT_TRUE(parent.Children().empty());
  ASSERT_EQ(LastPlace::places.size(), 10u);
  for (Vec3 place : LastPlace::places) ExpectNear(place, {-295, 665, -20});
  ForgetGameState();
}

}  // namespace
}  // namespace mirumoa
