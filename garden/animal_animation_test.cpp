/*
 * Runs the garden's animals and the cat in a test world at a fixed 60 frames a second, and checks
 * what plays, for how many frames and on which track. The animal tests record a timeline of
 * animations and compare it with the expected order. The cat tests count ticks and watch the
 * shared UserData state that a walk changes. The cat's fixture builds on the animals' one, so both
 * share its check for unexpected log lines.
 */
#include "garden/animal_animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/user_data.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/device/log.h"
#include "engine/device/random.h"
#include "engine/scene/world.h"
#include "garden/animal_animation_controller.h"
#include "garden/cat_animation.h"
#include "tests/support/test_world.h"

namespace mirumoa {
namespace {

constexpr double kFrame = 1.0 / 60;

class AnimalAnimationTest : public mirumoa::testing::TestWorld {
 protected:
  void TearDown() override {
    // A logged error, such as a missing skeleton or template, fails the test even when its own
    // checks pass.
    EXPECT_EQ(engine::TakeLogLines(), std::vector<std::string>{});
    TestWorld::TearDown();
  }

  // An animal shown on place 2, so its animations play on track 2.
  AnimalAnimation& Show(const std::string& name, const std::string& state) {
    // Set before ShowAnimal, because the animal reads its track number while it is being shown.
    UserData::selectPlaceNumber = 2;
    place_ = world_.CreateObject("AnimalPlace2").AddComponent<AnimalAnimationController>();
    place_->ShowAnimal(name, state);
    EXPECT_NE(place_->animalGO, nullptr);
    EXPECT_EQ(place_->animalGO->Name(), name + "(Clone)");
    return *place_->animalA;
  }

  // What played on the animal's track, as (name, frames it lasted), over `seconds`; the last
  // one is still playing.
  struct Span {
    std::string name;
    int frames;
  };
  // Ticks the world frame by frame and opens a new span when the track's current entry changes.
  // Entries are compared by pointer, not by name, so an animation started afresh counts as a new
  // span while a looping one stays in its span.
  std::vector<Span> Record(AnimalAnimation& animal, double seconds) {
    std::vector<Span> spans;
    const engine::anim::TrackEntry* last = nullptr;
    for (int i = 0; i < std::lround(seconds / kFrame); ++i) {
      world_.Tick(kFrame);
      const engine::anim::TrackEntry* now = animal.animalSA->State()->Current(2).get();
      if (now != last) spans.push_back({now ? now->Name() : "none", 0});
      ++spans.back().frames;
      last = now;
    }
    return spans;
  }
  static int Frames(AnimalAnimation& animal, const std::string& name) {
    float seconds = animal.animalSA->State()->Data().FindAnimation(name)->duration;
    // A part of a frame counts as a whole one: 0.99 s is 59.4 frames and gives 60. The small
    // subtraction stops float error from turning an exact 60 frames into 61.
    return static_cast<int>(std::ceil(seconds / kFrame - 1e-3));
  }

  AnimalAnimationController* place_ = nullptr;
};

TEST_F(AnimalAnimationTest, IdleLoopAlternatesFiveSecondsOfWaitWithAGrowOrOther1DrawnFairly) {
  // The draws are made here first, then the same seed is set again, so the animal's own draws
  // repeat this list. Nothing else may draw in between, or the two would drift apart.
  engine::Random::Seed(20);
  std::vector<std::string> drawn;
  for (int i = 0; i < 6; ++i) drawn.push_back(engine::Random::Range(1, 3) == 1 ? "grow" : "other1");
  ASSERT_NE(std::count(drawn.begin(), drawn.end(), "grow"), 0) << "pick a seed that shows both";
  ASSERT_NE(std::count(drawn.begin(), drawn.end(), "other1"), 0);
  engine::Random::Seed(20);

  AnimalAnimation& rabbit = Show("Rabbit", "Grow");
  EXPECT_EQ(rabbit.fieldNumber, 2);
  EXPECT_EQ(rabbit.animalSA->Playing()->Name(), "wait") << "at once";
  std::vector<Span> spans = Record(rabbit, 45);
  ASSERT_GE(spans.size(), 12u);
  // Checks six pairs, with a wait at each even index and the drawn animation after it: at i = 4
  // the wait is spans[4], and spans[5] must be drawn[2].
  for (size_t i = 0; i + 1 < 12; i += 2) {
    EXPECT_EQ(spans[i].name, "wait");
    EXPECT_EQ(spans[i].frames, 300) << "5 s of wait";
    EXPECT_EQ(spans[i + 1].name, drawn[i / 2]);
    EXPECT_EQ(spans[i + 1].frames, Frames(rabbit, drawn[i / 2]))
        << "until the frame it completes on";
  }
  EXPECT_EQ(rabbit.animalSA->State()->Current(0), nullptr) << "only its place's track";
}

TEST_F(AnimalAnimationTest, TapsEndTheRunningLoopAndLeaveExactlyOneBehind) {
  engine::Random::Seed(3);
  AnimalAnimation& pig = Show("Pig", "Grow");
  Record(pig, 2);
  // Three taps: two during the reaction, as an eager player does.
  pig.InvokeHandler("OnClickAnimal", "");
  EXPECT_EQ(pig.animalSA->Playing()->Name(), "other2");
  Record(pig, 0.3);
  pig.InvokeHandler("OnClickAnimal", "");
  Record(pig, 0.3);
  pig.InvokeHandler("OnClickAnimal", "");
  // Recording begins right after the third tap, so the first span is that tap's reaction alone.
  std::vector<Span> spans = Record(pig, 40);
  ASSERT_GE(spans.size(), 6u);
  EXPECT_EQ(spans[0].name, "other2");
  EXPECT_NEAR(spans[0].frames, Frames(pig, "other2"), 1) << "the last tap's, played to its end";
  // Stops while a span still follows the wait, since the recording's end may cut the last span
  // short of its 300 frames. A leftover loop from an earlier tap would show up as a shorter wait.
  for (size_t i = 1; i + 1 < spans.size(); i += 2) {
    EXPECT_EQ(spans[i].name, "wait");
    EXPECT_EQ(spans[i].frames, 300) << "no second loop cuts a wait short";
    EXPECT_NE(spans[i + 1].name, "other2");
  }
}

TEST_F(AnimalAnimationTest, AReadyPlantsAnimalReactsOnceAndGoesBackToHappy) {
  AnimalAnimation& owl = Show("Owl", "Happy");
  EXPECT_EQ(owl.status, "Happy");
  EXPECT_EQ(owl.animalSA->Playing()->Name(), "happy");
  EXPECT_TRUE(owl.TE->Loop());
  EXPECT_TRUE(owl.TE->ambient) << "a happy loop only decorates the resting garden";
  owl.InvokeHandler("OnClickAnimal", "");
  EXPECT_FALSE(owl.clickTE->ambient) << "a reaction is drawn at full rate";
  std::vector<Span> spans = Record(owl, 12);
  // The looping entry stays the same on each pass, so 12 s give just the reaction and one long
  // happy span.
  ASSERT_EQ(spans.size(), 2u) << "happy for good after the reaction";
  EXPECT_EQ(spans[0].name, "other2");
  EXPECT_EQ(spans[1].name, "happy");

  place_->HideAnimal();
  // The children are looked at after a tick, while animalGO is null as soon as HideAnimal returns.
  world_.Tick(kFrame);
  EXPECT_TRUE(place_->gameObject().Children().empty());
  EXPECT_EQ(place_->animalGO, nullptr);
}

// Puts a cat at home on a 720 by 1280 screen, already waiting. Tests step it through Tick so that
// ticks_ holds the frames since the walk began.
class CatWalkTest : public AnimalAnimationTest {
 protected:
  void SetUp() override {
    AnimalAnimationTest::SetUp();
    engine::GameObject& garden = world_.CreateObject("Screen1");
    garden.transform().SetSizeDelta({720, 1280});
    cat_ = world_.CreateObject("Cat", &garden).AddComponent<CatAnimation>();
    cat_->catTF->SetLocalPosition(CatAnimation::kHome);
    ASSERT_NE(cat_->catSA, nullptr);
    EXPECT_EQ(cat_->catSA->gameObject().Name(), "Cat(Clone)");
    cat_->Wait();
  }
  void Tick() {
    world_.Tick(kFrame);
    ++ticks_;
  }
  engine::GameObject& Cat() { return cat_->gameObject(); }
  std::string Playing() { return cat_->catSA->Playing()->Name(); }
  static void ExpectAt(engine::Vec3 p, engine::Vec3 q) {
    EXPECT_NEAR(p.x, q.x, 1e-3);
    EXPECT_NEAR(p.y, q.y, 1e-3);
    EXPECT_NEAR(p.z, q.z, 1e-3);
  }

  CatAnimation* cat_ = nullptr;
  int ticks_ = 0;
};

TEST_F(CatWalkTest, WalkingOutSetsIsAnimationFrom0_3SecondsUntilTheCatIsGoneAtTheEdge) {
  cat_->StartWalk();
  // 17 ticks are 0.283 s, just short of 0.3 s. The two ticks after the loop reach 0.317 s, so the
  // check does not hang on rounding at exactly 0.3 s.
  while (ticks_ < 17) {
    Tick();
    EXPECT_FALSE(UserData::isAnimation) << "before 0.3 s, tick " << ticks_;
    EXPECT_EQ(Playing(), "wait");
  }
  Tick();
  Tick();
  EXPECT_TRUE(UserData::isAnimation);
  EXPECT_EQ(Playing(), "walk");
  // The limit of 400 ticks ends the loop if the flag is never cleared; the count below then fails
  // the test.
  while (UserData::isAnimation && ticks_ < 400) {
    EXPECT_TRUE(Cat().ActiveSelf()) << "shown while walking, tick " << ticks_;
    Tick();
  }
  // 2.5 s at 60 frames a second are 150 ticks.
  EXPECT_NEAR(ticks_, 150, 1) << "0.3 s + 0.2 s turning + 2 s walking";
  EXPECT_FALSE(Cat().ActiveSelf());
  ExpectAt(cat_->catTF->LocalPosition(), CatAnimation::kAway);
  ExpectAt(cat_->catTF->LocalEulerAngles(), {0, -180, 0});
}

TEST_F(CatWalkTest, WalkingBackKeepsIsAnimationAllTheWayAndMovesTheAdventureOnAfterTheTutorial) {
  struct Case {
    bool tutorialEnd;
    AdventureState adventerState;
  };
  for (Case c :
       {Case{true, AdventureState::kShowFinishAnimation}, Case{false, AdventureState::kFinish}}) {
    // Both cases use the same cat, so the flag, the state, the cat's visibility, its turn and the
    // tick count are set again for each.
    UserData::SetFlag(key::kTutorialEnd, c.tutorialEnd);
    UserData::SetAdventureState(AdventureState::kFinish);
    Cat().SetActive(false);
    cat_->catTF->SetLocalEulerAngles({0, -180, 0});
    ticks_ = 0;
    cat_->FinishWalk();
    Tick();
    EXPECT_TRUE(Cat().ActiveSelf());
    EXPECT_EQ(Playing(), "walk");
    EXPECT_LT(cat_->catTF->LocalPosition().x, -350) << "from the edge";
    ExpectAt(cat_->catTF->LocalEulerAngles(), {0, 0, 0});
    while (UserData::isAnimation && ticks_ < 400) {
      // Checked before each further tick: the adventure must not move on while the cat is still
      // walking.
      EXPECT_EQ(UserData::GetAdventureState(), AdventureState::kFinish);
      Tick();
    }
    // 2 s are 120 frames and one more is expected; the tolerance accepts 120 to 122.
    EXPECT_NEAR(ticks_, 121, 1) << "the whole 2 s walk";
    ExpectAt(cat_->catTF->LocalPosition(), CatAnimation::kHome);
    EXPECT_EQ(Playing(), "happy");
    // The cat's happy loop belongs on track 1, and track 0 must be left empty.
    EXPECT_EQ(cat_->catSA->State()->Current(1)->Name(), "happy");
    EXPECT_EQ(cat_->catSA->State()->Current(0), nullptr);
    EXPECT_EQ(UserData::GetAdventureState(), c.adventerState)
        << "during the tutorial the tutorial moves the adventure on";
  }
}

}  // namespace
}  // namespace mirumoa
