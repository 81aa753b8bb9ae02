// What the how-to clip costs: opening it (the header only), its first frame (decoder start and
// one key frame), and each later frame while it plays, which must stay well inside a 60 fps frame.
#include <benchmark/benchmark.h>

#include "engine/device/asset_path.h"
#include "engine/video/video_clip.h"

namespace {

std::unique_ptr<engine::VideoClip> OpenClip(benchmark::State& state) {
  engine::SetAssetRoot(MIRUMOA_ASSET_DIR);
  std::string error;
  auto clip = engine::VideoClip::Open("Clips/NightGarden", error);
  if (!clip) state.SkipWithError(error.c_str());
  return clip;
}

void BM_OpenClip(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(OpenClip(state));
}
BENCHMARK(BM_OpenClip);

void BM_FirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto clip = OpenClip(state);
    if (!clip) return;
    state.ResumeTiming();
    benchmark::DoNotOptimize(clip->Frame(0));
  }
}
BENCHMARK(BM_FirstFrame);

// Every frame of the clip in turn, as it plays (rewinding at the loop, as the player does).
void BM_NextFrame(benchmark::State& state) {
  auto clip = OpenClip(state);
  if (!clip) return;
  int frame = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(clip->Frame(frame));
    frame = (frame + 1) % clip->FrameCount();
  }
}
BENCHMARK(BM_NextFrame);

}  // namespace
