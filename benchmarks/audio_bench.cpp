// What sound costs the game: finding a clip it has played before (every tap), and the one-time
// decode of the music when the title first plays it.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/audio/sdl_audio_device.h"
#include "engine/device/asset_path.h"

namespace {

std::unique_ptr<engine::SdlAudioDevice> OpenDummyDevice(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::SetAssetRoot(MIRUMOA_ASSET_DIR);
  std::string error;
  auto audio = engine::SdlAudioDevice::Open(error);
  if (!audio) state.SkipWithError(error.c_str());
  return audio;
}

void BM_LoadKnownClip(benchmark::State& state) {
  auto audio = OpenDummyDevice(state);
  if (!audio) return;
  if (!audio->LoadClip("Sounds/SE/tap")) state.SkipWithError("no Sounds/SE/tap: build assets");
  for (auto _ : state) benchmark::DoNotOptimize(audio->LoadClip("Sounds/SE/tap"));
}
BENCHMARK(BM_LoadKnownClip);

void BM_FirstPlayOfTheMusic(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto audio = OpenDummyDevice(state);
    if (!audio) return;
    const engine::ClipLoad music = audio->LoadClip("Sounds/BGM/game");
    if (!music) {
      state.SkipWithError(music.error.c_str());
      return;
    }
    state.ResumeTiming();
    benchmark::DoNotOptimize(audio->Play(music.clip, 1, true));
    state.PauseTiming();
    audio.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstPlayOfTheMusic)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
