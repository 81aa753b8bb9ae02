#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/tween_engine.h"
#include "engine/tween/tween_test_support.h"

namespace engine::tween {
namespace {

using test_support::Play;
using test_support::Property;

TEST(TweenKill, KillOwnerStopsEverythingThatTouchesTheObject) {
  TweenEngine engine;
  constexpr uint64_t kCat = 7, kSign = 8;
  Property<float> catAlpha, catX, signX;
  int completed = 0;
  const auto count = [&] { ++completed; };
  engine.To(catAlpha.Get(), catAlpha.Set(), 1.f, 1.f).SetOwner(kCat).OnComplete(count);
  // Owned only through one of its parts: the whole sequence must go with the cat.
  engine.Sequence()
      .Append(engine.To(signX.Get(), signX.Set(), 1.f, 1.f))
      .Append(engine.To(catX.Get(), catX.Set(), 1.f, 1.f).SetOwner(kCat))
      .OnComplete(count);
  Tween sign = engine.To(signX.Get(), signX.Set(), 5.f, 1.f).SetOwner(kSign).SetDelay(3);
  engine.Update(0.5f, 0.5f);
  EXPECT_EQ(engine.KillOwner(0), 0);
  EXPECT_EQ(engine.KillOwner(kCat), 2);
  EXPECT_EQ(engine.KillOwner(kCat), 0);
  const int catSets = catAlpha.sets + catX.sets;
  engine.Update(10, 10);
  EXPECT_EQ(catAlpha.sets + catX.sets, catSets);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(sign.IsActive());  // completed on its own
  EXPECT_EQ(signX.value, 5.f);
}

TEST(TweenKill, CallbacksMayKillTheirOwnTreeAndOthersMidUpdate) {
  TweenEngine engine;
  constexpr uint64_t kPopup = 3;
  Property<float> early, a, b, late;
  // Made before the sequence, killed by it: already played this frame.
  Tween before = engine.To(early.Get(), early.Set(), 1.f, 10.f);
  Tween after;  // made after it, killed before its turn
  engine.Sequence()
      .Append(engine.To(a.Get(), a.Set(), 1.f, 1.f).OnComplete([&] {
        before.Kill();
        after.Kill();
        engine.KillOwner(kPopup);  // the popup closes from its own tween
      }))
      .Join(engine.To(b.Get(), b.Set(), 1.f, 2.f))
      .SetOwner(kPopup);
  after = engine.To(late.Get(), late.Set(), 1.f, 10.f);
  engine.Update(0.5f, 0.5f);
  const int bSets = b.sets;
  engine.Update(0.5f, 0.5f);
  EXPECT_EQ(a.value, 1.f);
  EXPECT_EQ(b.sets, bSets);  // later parts of the killed sequence did not run
  EXPECT_EQ(late.sets, 1);
  EXPECT_EQ(engine.RunningCount(), 0);
  engine.Update(1, 1);
  EXPECT_EQ(late.sets, 1);
}

TEST(TweenKill, CompletingFromInsideJumpsToTheEndOnce) {
  TweenEngine engine;
  Property<float> x, y, z;
  int xDone = 0, sequenceDone = 0;
  Tween self;
  self = engine.To(x.Get(), x.Set(), 4.f, 1.f)
             .OnUpdate([&] {
               if (x.value > 1) self.Kill(true);
             })
             .OnComplete([&] { ++xDone; });
  TweenSequence sequence;
  sequence =
      engine.Sequence()
          .Append(engine.To(y.Get(), y.Set(), 1.f, 1.f).OnStart([&] { sequence.Kill(true); }))
          .Append(engine.To(z.Get(), z.Set(), 2.f, 1.f))
          .SetLoops(-1)
          .OnComplete([&] { ++sequenceDone; });
  engine.Update(0.5f, 0.5f);
  EXPECT_EQ(x.value, 4.f);
  EXPECT_EQ(xDone, 1);
  EXPECT_EQ(y.value, 1.f);  // a forever loop completes its current loop
  EXPECT_EQ(z.value, 2.f);
  EXPECT_EQ(sequenceDone, 1);
  engine.Update(1, 1);
  EXPECT_EQ(xDone, 1);
  EXPECT_EQ(sequenceDone, 1);
  EXPECT_EQ(engine.RunningCount(), 0);
}

TEST(TweenKill, CallbacksMayMakeTweensAndReplaceThemselves) {
  TweenEngine engine;
  Property<float> x;
  std::vector<Property<float>> made(200);
  int ticks = 0;
  Tween maker;
  maker = engine.To(x.Get(), x.Set(), 1.f, 1.f).OnUpdate([&] {
    // Enough new tweens to move every container the engine keeps.
    for (auto& p : made) engine.To(p.Get(), p.Set(), 1.f, 0.5f);
    maker.OnUpdate([&] { ++ticks; });
  });
  engine.Update(0.25f, 0.25f);
  EXPECT_EQ(made.front().sets, 0);  // they start with the next frame
  EXPECT_EQ(engine.RunningCount(), 201);
  Play(engine, 1, 0.25f);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(made.back().value, 1.f);
  EXPECT_EQ(engine.RunningCount(), 0);
}

TEST(TweenKill, KillAllFromACallbackAndOutside) {
  TweenEngine engine;
  Property<float> x, y;
  int called = 0;
  engine.DelayedCall(0.1f, [&] {
    ++called;
    engine.Update(5, 5);  // refused: it would play everything again from inside
    engine.KillAll();
  });
  engine.To(y.Get(), y.Set(), 1.f, 1.f);
  engine.Update(0.2f, 0.2f);
  EXPECT_EQ(called, 1);
  EXPECT_LT(y.value, 1.f);
  EXPECT_EQ(engine.RunningCount(), 0);
  engine.To(x.Get(), x.Set(), 1.f, 1.f);
  engine.KillAll();
  engine.Update(1, 1);
  EXPECT_EQ(x.sets, 0);
}

}  // namespace
}  // namespace engine::tween
