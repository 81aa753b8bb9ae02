/*
 * Plays single tweens on a TweenEngine with hand-picked frame lengths and checks the values
 * written, the callbacks fired and the tweens still running. Each test makes its own engine and
 * Property objects, whose setter counts its calls, so a test can tell a value written once from
 * one written again. Time moves on only through Update, which takes scaled seconds first and real
 * seconds second, or through Play, which passes the same step for both.
 */
#include "engine/tween/tween_engine.h"

#include <gtest/gtest.h>

#include "engine/tween/tween_test_support.h"

namespace engine::tween {
namespace {

using test_support::Play;
using test_support::Property;

TEST(Tween, ReadsItsStartAfterTheDelayAndUsesTheDefaultEase) {
  TweenEngine engine;
  Property<float> x{.value = 0};
  int started = 0;
  engine.To(x.Get(), x.Set(), 10.f, 1.f).SetDelay(0.5f).OnStart([&] { ++started; });
  engine.Update(0.25f, 0.25f);
  EXPECT_EQ(x.sets, 0);
  x.value = 2;  // moved by the game during the delay: the tween starts from here
  // Elapsed time now equals the 0.5 s delay exactly, which is enough to begin: OnStart fires, 2 is
  // read as the start and position 0 is rendered.
  engine.Update(0.25f, 0.25f);
  EXPECT_EQ(started, 1);
  EXPECT_FLOAT_EQ(x.value, 2);
  engine.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(x.value, 2 + 8 * EvaluateEase(kDefaultEase, 0.5f));
  engine.Update(0.5f, 0.5f);
  EXPECT_EQ(x.value, 10.f);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(engine.RunningCount(), 0);
}

TEST(Tween, LoopsRestartOrYoyo) {
  struct Case {
    LoopType type;
    float at;  // seconds after start; each loop is 1 s, three loops
    float expected;
  };
  // For example, 1.25 s is a quarter into the second loop: Restart climbs again to 2.5, while Yoyo
  // runs back from 10 to 7.5. By 9 s the third loop has ended, and it runs upwards for Yoyo too,
  // so both rest on 10.
  const Case cases[] = {
      {LoopType::Restart, 0.5f, 5},     {LoopType::Restart, 1.25f, 2.5f},
      {LoopType::Restart, 2.75f, 7.5f}, {LoopType::Restart, 9, 10},
      {LoopType::Yoyo, 0.5f, 5},        {LoopType::Yoyo, 1.25f, 7.5f},
      {LoopType::Yoyo, 1.75f, 2.5f},    {LoopType::Yoyo, 2.25f, 2.5f},
      {LoopType::Yoyo, 9, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " at " << c.at);
    TweenEngine engine;
    Property<float> x;
    int completed = 0;
    engine.To(x.Get(), x.Set(), 10.f, 1.f)
        .SetEase(Ease::Linear)
        .SetLoops(3, c.type)
        .OnComplete([&] { ++completed; });
    Play(engine, c.at, 0.25f);
    EXPECT_FLOAT_EQ(x.value, c.expected);
    // The 9 s cases play 24 more frames after the tween ended at 3 s, so a repeated OnComplete
    // would show here.
    EXPECT_EQ(completed, c.at >= 3 ? 1 : 0);
  }
}

TEST(Tween, YoyoWithAnEvenCountEndsBackAtTheStart) {
  TweenEngine engine;
  Property<Vec2> p{.value = {1, 1}};
  engine.To(p.Get(), p.Set(), Vec2{5, 9}, 1.f).SetLoops(2, LoopType::Yoyo);
  // One frame passes both loops: the first is rendered to its end, then the second, which runs
  // backwards, to its own end at the start value.
  engine.Update(100, 100);
  EXPECT_EQ(p.value, (Vec2{1, 1}));
}

TEST(Tween, ForeverLoopsKeepRunning) {
  TweenEngine engine;
  Property<float> x;
  engine.To(x.Get(), x.Set(), 1.f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Play(engine, 100.25f, 0.25f);  // 200 loops and a half: on the way up again
  EXPECT_FLOAT_EQ(x.value, 0.5f);
  // At 0.5 s a loop this passes two million loops; GoTo skips most of them in pairs instead of
  // rendering each.
  engine.Update(1e6f, 1e6f);  // a huge jump neither hangs nor ends it
  EXPECT_EQ(engine.RunningCount(), 1);
}

TEST(Tween, ScaledOrRealTime) {
  TweenEngine engine;
  Property<float> scaled, real;
  engine.To(scaled.Get(), scaled.Set(), 1.f, 1.f).SetEase(Ease::Linear);
  engine.To(real.Get(), real.Set(), 1.f, 1.f).SetEase(Ease::Linear).SetRealTime();
  engine.Update(0, 0.5f);  // paused game
  EXPECT_FLOAT_EQ(scaled.value, 0);
  EXPECT_FLOAT_EQ(real.value, 0.5f);
  engine.Update(0.25f, 0);
  EXPECT_FLOAT_EQ(scaled.value, 0.25f);
  EXPECT_FLOAT_EQ(real.value, 0.5f);
}

TEST(Tween, DelayedCallsInRealTimeRunWhileScaledTimeStands) {
  TweenEngine engine;
  int real = 0, scaled = 0;
  // The last argument selects real time; without it the call waits on scaled time.
  engine.DelayedCall(
      0.5f, [&] { ++real; }, true);
  engine.DelayedCall(0.5f, [&] { ++scaled; });
  for (int frame = 0; frame < 10; ++frame) engine.Update(0, 0.1f);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(scaled, 0);
  engine.Update(0.5f, 0);
  EXPECT_EQ(scaled, 1);
  EXPECT_EQ(engine.RunningCount(), 0);
}

// The end lies within the first loop, so GoTo renders once, at the full duration, and only then
// fires OnComplete. Comparing with == demands the exact end colour, with no rounding left over
// from the interpolation.
TEST(Tween, AHugeFrameSetsExactlyTheEndOnceThenCompletesOnce) {
  TweenEngine engine;
  Property<Color> c{.value = {0.1f, 0.2f, 0.3f, 1}};
  const Color end{0.7f, 0.9f, 0.33f, 0};
  int completed = 0;
  bool endSetBeforeComplete = false;
  engine.To(c.Get(), c.Set(), end, 0.3f).SetEase(Ease::OutElastic).OnComplete([&] {
    ++completed;
    endSetBeforeComplete = c.value == end;
  });
  engine.Update(60, 60);
  engine.Update(60, 60);
  EXPECT_EQ(c.value, end);
  EXPECT_EQ(c.sets, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(endSetBeforeComplete);
}

TEST(Tween, RelativeFromAndZeroDuration) {
  TweenEngine engine;
  Property<Vec3> relative{.value = {1, 2, 3}};
  engine.To(relative.Get(), relative.Set(), Vec3{10, 0, 0}, 1.f).SetRelative();
  Property<float> from{.value = 1};
  // From plays towards the value held when it is made, here 1, and writes the given 0 before any
  // Update.
  engine.From(from.Get(), from.Set(), 0.f, 1.f).SetDelay(1);
  EXPECT_EQ(from.value, 0.f);  // hidden at once, also through its delay
  Property<float> instant;
  // With no duration GoTo is done on the first frame and renders at local time 0, which must still
  // show the end value.
  engine.To(instant.Get(), instant.Set(), 4.f, 0.f);
  engine.Update(0.01f, 0.01f);
  EXPECT_EQ(instant.value, 4.f);
  engine.Update(5, 5);
  EXPECT_EQ(relative.value, (Vec3{11, 2, 3}));
  EXPECT_EQ(from.value, 1.f);
}

TEST(Tween, PathStartsAtTheCurrentPositionAndEndsOnTheLastPoint) {
  TweenEngine engine;
  Property<Vec3> coin{.value = {0, 0, -20}};
  int completed = 0;
  engine.Path(coin.Get(), coin.Set(), {{-90, 280, -20}, {-295, 665, -20}}, 1.f)
      .SetEase(Ease::OutQuart)
      .SetDelay(0.5f)
      .OnComplete([&] { ++completed; });
  // Moved after the path was made but within its delay, so the path must leave from here and not
  // from {0, 0, -20}.
  coin.value = {10, 10, -20};
  engine.Update(0.5f, 0.5f);
  EXPECT_EQ(coin.value, (Vec3{10, 10, -20}));
  engine.Update(0.1f, 0.1f);
  const Vec3 early = coin.value;
  engine.Update(0.1f, 0.1f);
  const Vec3 step1 = coin.value - early;
  engine.Update(0.6f, 0.6f);
  const Vec3 late = coin.value;
  engine.Update(0.1f, 0.1f);
  const Vec3 step2 = coin.value - late;
  engine.Update(0.1f, 0.1f);
  // Out-quart progress is 1 - (1 - t)^4: from 0.1 to 0.2 s it gains about 0.25, from 0.8 to 0.9 s
  // only about 0.0015, so a factor of 5 leaves wide room for the shape of the path.
  EXPECT_GT(step1.xy().Length(), 5 * step2.xy().Length());  // out-quart: fast start, slow end
  EXPECT_EQ(coin.value, (Vec3{-295, 665, -20}));
  EXPECT_EQ(completed, 1);
}

TEST(Tween, KillStopsOneTweenWithOrWithoutCompleting) {
  TweenEngine engine;
  Property<float> a, b;
  int aDone = 0, bDone = 0;
  Tween ta = engine.To(a.Get(), a.Set(), 1.f, 1.f).OnComplete([&] { ++aDone; });
  Tween tb = engine.To(b.Get(), b.Set(), 1.f, 1.f).SetDelay(5).OnComplete([&] { ++bDone; });
  engine.Update(0.5f, 0.5f);
  const float aMid = a.value;
  EXPECT_TRUE(ta.Kill());
  EXPECT_TRUE(engine.Kill(tb.Id(), true));  // still in its delay: jumps to the end anyway
  EXPECT_EQ(b.value, 1.f);
  EXPECT_EQ(bDone, 1);
  // Long enough to finish the first tween had it lived; its value must stay where Kill left it.
  engine.Update(1, 1);
  EXPECT_EQ(a.value, aMid);
  EXPECT_EQ(aDone, 0);
  EXPECT_FALSE(ta.IsActive());
  // Asking for completion after a plain kill returns false and must not fire OnComplete late.
  EXPECT_FALSE(ta.Kill(true));
  ta.SetEase(Ease::InBack);  // a stale handle is harmless
  EXPECT_EQ(aDone, 0);
  EXPECT_EQ(engine.RunningCount(), 0);
}

}  // namespace
}  // namespace engine::tween
