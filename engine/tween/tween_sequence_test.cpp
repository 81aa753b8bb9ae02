/*
 * Builds sequences from tweens, intervals, callbacks and other sequences, then checks where each
 * part lands on the shared timeline. A part added to a sequence is driven by it and no longer
 * counted on its own by RunningCount, so loops, delay and ease set on the sequence act on all its
 * parts together. Parts read their start values when their turn first comes, which lets one part
 * carry on from where the one before it ended. The tests step the engine to chosen moments and
 * compare values, callback order and counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/log.h"
#include "engine/tween/tween_engine.h"
#include "engine/tween/tween_test_support.h"

namespace engine::tween {
namespace {

using test_support::Play;
using test_support::Property;

// Each loop ends on the alpha it began with, so the jump back at a restart cannot be seen. The
// last sample, 300.75 s, is 100 periods after the first and must match it.
TEST(TweenSequence, PulseLoopsForeverWithAThreeSecondPeriod) {
  TweenEngine engine;
  Property<float> alpha{.value = 1};
  engine.Sequence()
      .Append(engine.To(alpha.Get(), alpha.Set(), 0.f, 1.5f))
      .Append(engine.To(alpha.Get(), alpha.Set(), 1.f, 1.5f))
      .SetLoops(-1);
  const float fadingOut = 1 - EvaluateEase(kDefaultEase, 0.5f);
  const float fadingIn = EvaluateEase(kDefaultEase, 0.5f);
  struct Sample {
    float at;
    float alpha;
  };
  const Sample samples[] = {
      {0.75f, fadingOut}, {1.5f, 0}, {2.25f, fadingIn},   {3, 1}, {3.75f, fadingOut},
      {4.5f, 0},          {6, 1},    {300.75f, fadingOut}};
  float played = 0;
  for (const Sample& s : samples) {
    // Samples share one engine and are in rising order, so only the time since the previous one is
    // played.
    Play(engine, s.at - played, 0.25f);
    played = s.at;
    EXPECT_NEAR(alpha.value, s.alpha, 1e-5f) << "at " << s.at;
  }
  EXPECT_EQ(engine.RunningCount(), 1);
}

TEST(TweenSequence, PlacesPartsAndCallbacksOnTheTimeline) {
  TweenEngine engine;
  std::vector<std::string> events;
  // The text is captured by value because the callback runs long after the argument is gone; the
  // event list is shared by reference.
  const auto note = [&](std::string what) { return [&events, what] { events.push_back(what); }; };
  Property<float> a, b, c;
  int completed = 0;
  engine.Sequence()
      .AppendCallback(note("begin"))
      .Append(engine.To(a.Get(), a.Set(), 1.f, 1.f).OnComplete(note("a")))  // 0..1
      .Join(engine.To(b.Get(), b.Set(), 1.f, 2.f).OnStart(note("b")))       // 0..2
      .AppendInterval(1)                                                    // 2..3
      .AppendCallback(note("after pause"))                                  // 3
      .Insert(0.5f, engine.To(c.Get(), c.Set(), 1.f, 0.5f).OnStart(note("c")))
      .InsertCallback(2.5f, note("2.5"))
      .PrependInterval(1)  // all of the above one second later
      .SetDelay(0.5f)
      .OnStart(note("start"))
      .OnComplete([&] { ++completed; });
  // The clock stands at 1.5 s: 0.5 s of delay and the prepended second have just passed, so the
  // parts at the old time 0 begin and a is still at its start.
  Play(engine, 1.5f, 0.25f);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "begin", "b"}));
  EXPECT_EQ(a.value, 0.f);
  // At 2.5 s a ends exactly, b is halfway through its 2 s, and c, inserted at 0.5 s, has started
  // before a completed.
  Play(engine, 1, 0.25f);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "begin", "b", "c", "a"}));
  EXPECT_EQ(a.value, 1.f);
  EXPECT_GT(b.value, 0.f);
  EXPECT_LT(b.value, 1.f);
  // At 4.25 s the callback inserted at 2.5 s has run (due at 4 s with the delay and the prepended
  // second), while the one at 3 s is not due until 4.5 s.
  Play(engine, 1.75f, 0.25f);
  EXPECT_EQ(events.back(), "2.5");
  EXPECT_EQ(completed, 0);
  Play(engine, 1.25f, 0.25f);  // 5 s after the delay: the end
  EXPECT_EQ(events.back(), "after pause");
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(c.value, 1.f);
  EXPECT_EQ(engine.RunningCount(), 0);
}

// One loop lasts 1.5 + 0.4 + 0.3 + 0.3 = 2.5 s. The delay is subtracted once, before GoTo divides
// the time into loops, so it is not repeated.
TEST(TweenSequence, EveryLoopRepeatsItsLeadingPauseAndCallbacksButNotTheDelay) {
  TweenEngine engine;
  Property<Vec3> scale{.value = {120, 120, 1}};
  int starts = 0, marks = 0, completed = 0;
  engine.Sequence()
      .AppendInterval(1.5f)
      .Append(engine.To(scale.Get(), scale.Set(), Vec3{120, 115, 1}, 0.4f))
      .Append(engine.To(scale.Get(), scale.Set(), Vec3{120, 122, 1}, 0.3f))
      .Append(engine.To(scale.Get(), scale.Set(), Vec3{120, 120, 1}, 0.3f))
      .InsertCallback(0, [&] { ++marks; })
      .SetLoops(3)
      .SetDelay(1)
      .OnStart([&] { ++starts; })
      .OnComplete([&] { ++completed; });
  Play(engine, 1 + 2.5f + 1.5f, 0.1f);  // the second loop's pause has just ended
  EXPECT_EQ(marks, 2);
  EXPECT_EQ(scale.value, (Vec3{120, 120, 1}));
  Play(engine, 0.2f, 0.1f);
  EXPECT_LT(scale.value.y, 120);
  // Jumps over the rest of the second loop and the whole third one; the third mark must still
  // fire, though no frame lands in that loop.
  engine.Update(100, 100);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(marks, 3);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(scale.value, (Vec3{120, 120, 1}));
}

TEST(TweenSequence, LoopsRestartWithEveryPartBackAtItsStart) {
  // Hand hint: slide, then fade out; each loop begins at the start, fully visible.
  TweenEngine engine;
  Property<float> x{.value = -150}, alpha{.value = 1};
  engine.Sequence()
      .AppendInterval(1)
      .Append(engine.To(x.Get(), x.Set(), 150.f, 1.f))
      .Append(engine.To(alpha.Get(), alpha.Set(), 0.f, 0.5f))
      .SetLoops(-1);
  Play(engine, 2.25f, 0.25f);
  EXPECT_EQ(x.value, 150.f);
  EXPECT_FLOAT_EQ(alpha.value, 1 - EvaluateEase(kDefaultEase, 0.5f));
  // Reaches 2.5 s, the loop boundary, which counts as time 0 of the next loop: both values must be
  // back at their start although that loop opens with a pause.
  Play(engine, 0.25f, 0.25f);
  EXPECT_EQ(x.value, -150.f);
  EXPECT_EQ(alpha.value, 1.f);
  // The total is now 21.5 s, or 8 loops of 2.5 s and 1.5 s more: the pause is over and the slide
  // is at its half. The real time of 0 does not matter to a sequence on scaled time.
  engine.Update(2.5f * 7 + 1.5f, 0);  // a long frame lands mid-slide of a later loop
  EXPECT_FLOAT_EQ(x.value, -150 + 300 * EvaluateEase(kDefaultEase, 0.5f));
  EXPECT_EQ(alpha.value, 1.f);
}

TEST(TweenSequence, AHugeFrameFinishesEachPartBeforeTheNextReadsItsStart) {
  TweenEngine engine;
  Property<Vec2> p;
  std::vector<Vec2> starts;
  engine.Sequence()
      .Append(engine.To(p.Get(), p.Set(), Vec2{10, 0}, 1.f))
      .Append(engine.To(p.Get(), p.Set(), Vec2{10, 10}, 1.f).OnStart([&] {
        // Sees {10, 0} only if the first part was set to its end before this one began, even
        // though one long frame covers both.
        starts.push_back(p.value);
      }))
      .Append(engine.To(p.Get(), p.Set(), Vec2{0, 10}, 1.f));
  engine.Update(0.5f, 0.5f);
  engine.Update(1000, 1000);
  EXPECT_EQ(starts, (std::vector<Vec2>{{10, 0}}));
  EXPECT_EQ(p.value, (Vec2{0, 10}));
}

TEST(TweenSequence, EaseAppliesToTheWholeTimelineAndNestedSequencesPlay) {
  TweenEngine engine;
  Property<float> a, b;
  // Two loops of 1 s make this take 2 s in the outer sequence, after the 2 s of a.
  TweenSequence inner = engine.Sequence()
                            .Append(engine.To(b.Get(), b.Set(), 1.f, 1.f).SetEase(Ease::Linear))
                            .SetLoops(2);
  engine.Sequence()
      .Append(engine.To(a.Get(), a.Set(), 1.f, 2.f).SetEase(Ease::Linear))
      .Append(inner)
      .SetEase(Ease::InQuad);  // 4 s in all
  // InQuad squares the progress: 2 of 4 s gives 0.25, so the parts are placed at 1 s and a is at
  // its half.
  engine.Update(2, 2);         // half the time, a quarter of the way
  EXPECT_FLOAT_EQ(a.value, 0.5f);
  engine.Update(1, 1);  // 9/16 of 4 s = 2.25 s: inner is a quarter into its first loop
  EXPECT_EQ(a.value, 1.f);
  EXPECT_FLOAT_EQ(b.value, 0.25f);
  engine.Update(1, 1);
  EXPECT_EQ(b.value, 1.f);
  EXPECT_FALSE(inner.IsActive());
  EXPECT_EQ(engine.RunningCount(), 0);
}

TEST(TweenSequence, RefusesPartsThatCannotBelongToIt) {
  TweenEngine engine, other;
  Property<float> x;
  TweenSequence outer = engine.Sequence();
  TweenSequence inner = engine.Sequence().Append(engine.To(x.Get(), x.Set(), 1.f, 1.f));
  Tween started = engine.To(x.Get(), x.Set(), 1.f, 1.f);
  Tween elsewhere = other.To(x.Get(), x.Set(), 1.f, 1.f);
  engine.Update(0.1f, 0.1f);
  outer.Append(inner);
  // A sequence must not end up inside itself, directly or through outer: Root follows parent
  // pointers until there is none, and a ring would never let it finish.
  inner.Append(outer).Append(inner).Append(started).Append(elsewhere);
  TweenSequence third = engine.Sequence().AppendInterval(1);
  // A node has a single parent, so it cannot sit in two sequences at once.
  third.Append(inner);  // already in outer
  engine.Update(0.1f, 0.1f);
  // Clears the log lines of the refusals above, so that the count below is for the next call
  // alone.
  TakeLogLines();
  outer.AppendInterval(1);  // outer has started
  EXPECT_EQ(TakeLogLines().size(), 1u);
  EXPECT_EQ(engine.RunningCount(), 3);  // outer (with inner), started, third
}

}  // namespace
}  // namespace engine::tween
