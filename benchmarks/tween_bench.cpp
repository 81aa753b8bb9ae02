/*
 * Times one update of a tween engine that holds forty looping value tweens and ten looping
 * sequences. The Garden constructor starts them all, and their setters write into arrays in the
 * same struct, which the benchmark then marks as used so that the writes are kept.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "engine/tween/tween_engine.h"

namespace {

using engine::Color;
using engine::Vec3;
using namespace engine::tween;

// What a busy garden frame holds: 50 running tweens, most of them plain value tweens on
// positions, scales and colours, and a few looping sequences like the plant and button pulses.
struct Garden {
  static constexpr int kValueTweens = 40;
  static constexpr int kSequences = 10;

  // The tweens' lambdas hold references into these three arrays, so a Garden must stay where it
  // was built: a copy's tweens would still write to the first one. Declared before the engine, the
  // arrays also outlive it.
  std::array<Vec3, kValueTweens> positions{};
  std::array<Color, kSequences> tints{};
  std::array<float, kSequences> alphas{};
  TweenEngine engine;

  Garden() {
    for (int i = 0; i < kValueTweens; ++i) {
      Vec3& p = positions[static_cast<size_t>(i)];
      // Durations run from 0.5 to 1.1 seconds in steps of 0.1: i = 6 gives 1.1 and i = 7 starts
      // again at 0.5. The tweens therefore do not all loop on the same frame.
      const float seconds = 0.5f + 0.1f * static_cast<float>(i % 7);
      // Every fourth tween, ten of the forty, follows a path; the other thirty go to one target
      // and back.
      if (i % 4 == 0) {
        engine
            .Path([&p] { return p; }, [&p](Vec3 v) { p = v; }, {{50, 80, 0}, {-295, 665, -20}},
                  seconds)
            .SetEase(Ease::OutQuart)
            .SetLoops(-1);
      } else {
        engine.To([&p] { return p; }, [&p](Vec3 v) { p = v; }, Vec3{120, 115, 1}, seconds)
            .SetLoops(-1, LoopType::Yoyo)
            .SetOwner(static_cast<uint64_t>(i + 1));
      }
    }
    for (int i = 0; i < kSequences; ++i) {
      // Capturing this local reference by reference binds to the array element itself, so the
      // lambdas stay valid after the loop pass ends.
      float& alpha = alphas[static_cast<size_t>(i)];
      Color& tint = tints[static_cast<size_t>(i)];
      const auto getAlpha = [&alpha] { return alpha; };
      const auto setAlpha = [&alpha](float v) { alpha = v; };
      // One round lasts 3.5 seconds: a 0.5 wait, 1.5 for alpha to 0 with the tint joined
      // alongside, then 1.5 for alpha to 1.
      engine.Sequence()
          .AppendInterval(0.5f)
          .Append(engine.To(getAlpha, setAlpha, 0.f, 1.5f))
          .Join(engine.To([&tint] { return tint; }, [&tint](Color c) { tint = c; },
                          Color{0.5f, 0.5f, 0.5f, 1}, 1.5f))
          .Append(engine.To(getAlpha, setAlpha, 1.f, 1.5f))
          .AppendCallback([] {})
          .SetLoops(-1);
    }
  }
};

void BM_TweenUpdate50(benchmark::State& state) {
  Garden garden;
  constexpr float kFrame = 1.f / 60;
  for (auto _ : state) {
    garden.engine.Update(kFrame, kFrame);
    benchmark::DoNotOptimize(garden.positions.data());
    benchmark::DoNotOptimize(garden.alphas.data());
  }
  state.counters["tweens"] = garden.engine.RunningCount();
}
BENCHMARK(BM_TweenUpdate50)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
