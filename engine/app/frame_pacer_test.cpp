/*
 * Plays worlds tick by tick and counts how often a FramePacer asks for a present. The loops keep
 * the order the pacer needs: tick the world, apply any input or change, ask Due, and call
 * Presented only after a yes. Sway and Drifter supply motion that counts as lively unless marked
 * ambient. The last test leaves the pacer out and checks the change counts alone.
 */
#include "engine/app/frame_pacer.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/scene/change_counter.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr double kTick = 1.0 / 60;

// Moves its object a little every frame, as an idle animation would.
class Drifter : public Component {
 protected:
  void Update() override {
    Vec2 p = transform().AnchoredPosition();
    transform().SetAnchoredPosition({p.x + 1, p.y});
  }
};

// A sway of the object's position, back and forth forever.
tween::TweenSequence Sway(World& world, GameObject& object) {
  // The lambdas refer to the Transform itself, not to a local, so they stay usable after Sway
  // returns, for as long as the object lives.
  Transform& t = object.transform();
  auto get = [&t] { return t.AnchoredPosition(); };
  auto set = [&t](Vec2 p) { t.SetAnchoredPosition(p); };
  tween::TweenEngine& tweens = world.Tweens();
  return tweens.Sequence()
      .Append(tweens.To(get, set, Vec2{0, 40}, 0.7f))
      .Append(tweens.To(get, set, Vec2{0, 0}, 0.7f))
      .SetLoops(-1);
}

// Members are built in this order: the world comes first because the input system and the three
// references are made from it.
struct Scene {
  World world;
  InputSystem input{world};
  GameObject& star = world.CreateObject("Star");
  GameObject& button = world.CreateObject("Button");
  GameObject& animal = world.CreateObject("Animal");
};

// Presents in one second of ticks, after a first second that settles what was set up.
int PresentsInASecond(Scene& scene, const std::function<void(int tick)>& duringTick = {}) {
  // The change counts are not tied to a scene, while a new pacer starts from zero, so older
  // changes look pending at first; the uncounted second absorbs that.
  FramePacer pacer;
  int presents = 0;
  for (int tick = 0; tick < 120; ++tick) {
    scene.world.Tick(kTick);
    if (duringTick) duringTick(tick);
    if (pacer.Due(scene.input.Touching())) {
      pacer.Presented();
      if (tick >= 60) ++presents;
    }
  }
  return presents;
}

// After an ambient present the next tick brings the pacer's count to 1 and is skipped, the one
// after brings it to 2 and is shown: 30 of 60. A lively change skips that wait.
TEST(FramePacer, OnlyAmbientMotionIsPresentedAtHalfRateAndAnythingLivelyAtFullRate) {
  const struct {
    const char* what;
    std::function<void(Scene&)> setUp;
    int presents;
  } cases[] = {
      {"a still screen", [](Scene&) {}, 0},
      {"an ambient tween", [](Scene& s) { Sway(s.world, s.star).SetAmbient(); }, 30},
      {"ambient tweens on several objects",
       [](Scene& s) {
         Sway(s.world, s.star).SetAmbient();
         Sway(s.world, s.button).SetAmbient();
       },
       30},
      {"a component marked ambient",
       [](Scene& s) { s.animal.AddComponent<Drifter>()->SetAmbient(); }, 30},
      {"a lively tween", [](Scene& s) { Sway(s.world, s.star); }, 60},
      {"a lively tween beside an ambient one",
       [](Scene& s) {
         Sway(s.world, s.star).SetAmbient();
         Sway(s.world, s.button);
       },
       60},
      {"a component not marked", [](Scene& s) { s.animal.AddComponent<Drifter>(); }, 60},
      {"a finger held on an idle screen",
       [](Scene& s) {
         Sway(s.world, s.star).SetAmbient();
         // The finger is not lifted, so Touching() stays true. The sway is still needed, since Due
         // refuses a tick without a change even during a touch.
         s.input.PointerDown(1, {100, 100});
       },
       60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scene scene;
    c.setUp(scene);
    EXPECT_EQ(PresentsInASecond(scene), c.presents);
  }
}

TEST(FramePacer, ALivelyChangeIsPresentedOnItsOwnTickEvenBetweenAmbientOnes) {
  Scene scene;
  Sway(scene.world, scene.star).SetAmbient();
  std::optional<int> moved;
  std::optional<int> firstPresentAfter;
  FramePacer pacer;
  for (int tick = 0; tick < 30; ++tick) {
    scene.world.Tick(kTick);
    // A tap lands on an odd tick, between two ambient presents.
    if (tick == 21) {
      // Made outside an AmbientScope, so it counts as lively. Waiting for the ambient pace would
      // show it only at tick 22.
      scene.button.transform().SetAnchoredPosition({5, 5});
      moved = tick;
    }
    if (pacer.Due(false)) {
      pacer.Presented();
      if (moved && !firstPresentAfter) firstPresentAfter = tick;
    }
  }
  EXPECT_EQ(firstPresentAfter, 21);
}

TEST(FramePacer, AScreenLeftAloneShowsItsAmbientMotionLessOftenUntilTheNextTouch) {
  Scene scene;
  Sway(scene.world, scene.star).SetAmbient();
  FramePacer pacer;
  std::function<void(int)> duringTick;
  // Presents in each of the next `seconds` seconds.
  auto presentsPerSecond = [&](int seconds) {
    std::vector<int> counts;
    for (int second = 0; second < seconds; ++second) {
      int presents = 0;
      for (int tick = 0; tick < 60; ++tick) {
        scene.world.Tick(kTick);
        if (duringTick) duringTick(second * 60 + tick);
        if (pacer.Due(scene.input.Touching())) {
          pacer.Presented();
          ++presents;
        }
      }
      counts.push_back(presents);
    }
    return counts;
  };
  // The idle count reaches 1800 on the last tick of second 29, counting from 0. Second 28 is thus
  // wholly within the limit and second 31 wholly past it, where 60 / 3 gives 20.
  std::vector<int> alone = presentsPerSecond(32);
  EXPECT_EQ(alone[1], 30);
  EXPECT_EQ(alone[28], 30) << "still within 30 s";
  EXPECT_EQ(alone[31], 20) << "left alone";

  // A lively change is shown on its own tick even while resting.
  std::optional<int> shownAt;
  for (int tick = 0; tick < 3 && !shownAt; ++tick) {
    scene.world.Tick(kTick);
    if (tick == 1) scene.button.transform().SetAnchoredPosition({5, 5});
    // A lively change is not input: with false passed here the idle count stays at its limit, so
    // the next second still shows 20.
    if (pacer.Due(false)) {
      pacer.Presented();
      if (tick >= 1) shownAt = tick;
    }
  }
  EXPECT_EQ(shownAt, 1);
  EXPECT_EQ(presentsPerSecond(1)[0], 20) << "and the screen rests on";

  // A touch brings the full pace back at once, and the rest comes again 30 s after it.
  duringTick = [&](int tick) {
    if (tick == 0) scene.input.PointerDown(1, {100, 100});
    if (tick == 1) scene.input.PointerUp(1, {100, 100});
  };
  std::vector<int> touched = presentsPerSecond(32);
  // At least 30, because ticks during the touch are shown at once, on top of the ambient pace.
  EXPECT_GE(touched[0], 30);
  EXPECT_EQ(touched[1], 30);
  EXPECT_EQ(touched[28], 30);
  EXPECT_EQ(touched[31], 20);
}

TEST(AmbientScope, MarksOnlyWhatIsChangedInsideIt) {
  // The counts carry over from earlier tests, so only differences are compared.
  const uint64_t lively = LivelyChangeCount(), all = VisualChangeCount();
  {
    AmbientScope outer;
    // An inner scope given false does not cancel the outer one, so this change is still ambient.
    AmbientScope notAmbient(false);
    MarkVisualChange();
  }
  EXPECT_EQ(LivelyChangeCount(), lively);
  EXPECT_EQ(VisualChangeCount(), all + 1);
  MarkVisualChange();
  EXPECT_EQ(LivelyChangeCount(), lively + 1);
}

}  // namespace
}  // namespace engine
