// The garden with both places growing: its frame tick (the poll, the two place timers, the cat's
// state; no drawing), drawing it headless, and how often a still garden changes what is drawn.
#include <benchmark/benchmark.h>

#include "benchmarks/game_bench_support.h"
#include "core/game.h"
#include "core/user_data.h"
#include "engine/app/application.h"
#include "engine/audio/null_audio_device.h"
#include "engine/device/asset_path.h"
#include "engine/device/services.h"
#include "engine/save/preference_store.h"
#include "engine/scene/change_counter.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"
#include "engine/time/fake_clock.h"

namespace {

// A save with a growth at each place and the cat away, as a player mid-game has it.
void StoreBusyGarden(const engine::FakeClock& clock) {
  using mirumoa::UserData;
  UserData::SetFlag("TutorialEnd", true);
  UserData::SetFlag("DefaultValue", true);
  UserData::SetFlag("OpenItem20", true);
  UserData::SetInt("Coin", 12345);
  for (int p : {1, 2}) {
    const std::string n = std::to_string(p);
    UserData::SetInt("UseSeedNumber" + n, p == 1 ? 9 : 20);
    UserData::SetInt("UseAnimalNumber" + n, 18);
    UserData::SetInt("GrowPlantNumber" + n, p == 1 ? 30 : 74);
    UserData::SetInt("GrowSeconds" + n, p == 1 ? 28800 : 86400);
    UserData::SetInt("PlantStep" + n, 1);
    UserData::SetFlag("GrowCultivating" + n, true);
    UserData::SetTime("GrowStartDT" + n, *clock.Now().PlusSeconds(-9000));
  }
  UserData::SetString("AdventerState", "Now");
  UserData::SetInt("AdventureRecoveryUnitSeconds", 10800);
  UserData::SetTime("AdventureStartTime", *clock.Now().PlusSeconds(-600));
  UserData::screenNumber = 2;
}

using bench::Devices;
using bench::kFrame;

void BM_GardenFrameTick(benchmark::State& state) {
  Devices devices;
  StoreBusyGarden(devices.clock);
  engine::World world;
  world.SetSceneBuilder(engine::Loader::BuildScene);
  world.LoadScene("GameScene");
  for (int i = 0; i < 3; ++i) world.Tick(kFrame);
  if (world.ActiveScene() != "GameScene") state.SkipWithError("the garden did not open");
  for (auto _ : state) {
    devices.clock.Advance(kFrame);
    world.Tick(kFrame);
  }
}
BENCHMARK(BM_GardenFrameTick)->Unit(benchmark::kMicrosecond);

bool OpenGarden(engine::Application& app, Devices& devices, benchmark::State& state) {
  return bench::OpenGarden(app, devices, state, [&devices] { StoreBusyGarden(devices.clock); });
}

void BM_DrawGardenHeadless(benchmark::State& state) {
  Devices devices;
  engine::Application app({.headless = true}, {mirumoa::StartGame, mirumoa::ForgetGameState});
  if (!OpenGarden(app, devices, state)) return;
  for (auto _ : state) {
    engine::MarkVisualChange();
    app.Draw();
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawGardenHeadless)->Unit(benchmark::kMillisecond);

// A minute of a garden left alone: how many of its frames change what is drawn (the app draws
// only those). The time texts change once a minute.
void BM_StillGardenChangedFrames(benchmark::State& state) {
  Devices devices;
  engine::Application app({.headless = true}, {mirumoa::StartGame, mirumoa::ForgetGameState});
  if (!OpenGarden(app, devices, state)) return;
  int changed = 0;
  for (auto _ : state) {
    changed = 0;
    for (int i = 0; i < 3600; ++i) {
      const uint64_t before = engine::VisualChangeCount();
      devices.clock.Advance(kFrame);
      app.Step(kFrame);
      if (engine::VisualChangeCount() != before) ++changed;
    }
  }
  state.counters["changed_frames_per_minute"] = changed;
}
BENCHMARK(BM_StillGardenChangedFrames)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
