// The garden with both places growing: its frame tick (the poll, the two place timers, the cat's
// state; no drawing), drawing it headless, and how often a still garden changes what is drawn;
// the same frame with the shortening popup open, a house video playing, or the all-plant overlay
// rising, and drawing the garden under that overlay.
#include <benchmark/benchmark.h>

#include "app/game.h"
#include "benchmarks/game_bench_support.h"
#include "core/user_data.h"
#include "engine/ads/house_ads.h"
#include "engine/app/application.h"
#include "engine/audio/null_audio_device.h"
#include "engine/device/asset_path.h"
#include "engine/device/services.h"
#include "engine/save/preference_store.h"
#include "engine/scene/change_counter.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"
#include "engine/time/fake_clock.h"
#include "garden/game_manager.h"
#include "services/ad_controller.h"

namespace {

namespace key = mirumoa::key;
using mirumoa::AdventureState;
using mirumoa::MovieAction;

// A save with a growth at each place and the cat away, as a player mid-game has it.
void StoreBusyGarden(const engine::FakeClock& clock) {
  using mirumoa::UserData;
  UserData::SetFlag(key::kTutorialEnd, true);
  UserData::SetFlag(key::kDefaultValue, true);
  UserData::SetFlag(key::kOpenItem(20), true);
  UserData::SetInt(key::kCoin, 12345);
  for (int p : {1, 2}) {
    UserData::SetInt(key::kUseSeedNumber(p), p == 1 ? 9 : 20);
    UserData::SetInt(key::kUseAnimalNumber(p), 18);
    UserData::SetInt(key::kGrowPlantNumber(p), p == 1 ? 30 : 74);
    UserData::SetInt(key::kGrowSeconds(p), p == 1 ? 28800 : 86400);
    UserData::SetInt(key::kPlantStep(p), 1);
    UserData::SetFlag(key::kGrowCultivating(p), true);
    UserData::SetTime(key::kGrowStartDT(p), *clock.Now().PlusSeconds(-9000));
  }
  UserData::SetAdventureState(AdventureState::kNow);
  UserData::SetInt(key::kAdventureRecoveryUnitSeconds, 10800);
  UserData::SetTime(key::kAdventureStartTime, *clock.Now().PlusSeconds(-600));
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

// What is over the garden while it ticks.
enum Over { kNothing, kShorteningPopup, kVideo, kEndingOverlay };

mirumoa::GameManager& Garden(engine::Application& app) {
  return *app.world().Find("GameManager")->GetComponent<mirumoa::GameManager>();
}

void Cover(engine::Application& app, Devices& devices, Over over) {
  if (over == kShorteningPopup) Garden(app).OnClickShowGrowShortened(1);
  if (over == kVideo) {
    devices.ads.SetNextVideo(engine::HouseAds::NextVideo::kClose);  // stays on screen
    app.world()
        .Find("AdController")
        ->GetComponent<mirumoa::AdController>()
        ->ShowMovieAdFor(MovieAction::kGrow1);
  }
  if (over == kEndingOverlay) Garden(app).StartEnding();
  for (int i = 0; i < 3; ++i) app.Step(kFrame);
}

void BM_DrawGardenHeadless(benchmark::State& state) {
  Devices devices;
  engine::Application app({.headless = true}, {mirumoa::StartGame, mirumoa::ForgetGameState});
  if (!OpenGarden(app, devices, state)) return;
  Cover(app, devices, static_cast<Over>(state.range(0)));
  for (int i = 0; i < 300; ++i) app.Step(kFrame);  // an overlay has risen
  for (auto _ : state) {
    engine::MarkVisualChange();
    app.Draw();
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawGardenHeadless)
    ->ArgName("over")
    ->Arg(kNothing)
    ->Arg(kEndingOverlay)
    ->Unit(benchmark::kMillisecond);

// A minute of a garden left alone: how many of its frames change what is drawn (the app draws
// only those), and how many of those changes are lively (drawn at once) rather than ambient idle
// motion (drawn at most every other frame). Arg 1: both places growing, animals idling; arg 0:
// empty places and the cat away, where nothing moves at all.
void BM_StillGardenChangedFrames(benchmark::State& state) {
  Devices devices;
  engine::Application app({.headless = true}, {mirumoa::StartGame, mirumoa::ForgetGameState});
  if (!OpenGarden(app, devices, state)) return;
  if (state.range(0) == 0) {
    for (int place : {1, 2}) mirumoa::UserData::SetInt(key::kGrowPlantNumber(place), 0);
    app.world().LoadScene("GameScene");
    for (int i = 0; i < 40; ++i) {
      devices.clock.Advance(kFrame);
      app.Step(kFrame);
    }
  }
  int changed = 0, lively = 0;
  for (auto _ : state) {
    changed = lively = 0;
    for (int i = 0; i < 3600; ++i) {
      const uint64_t before = engine::VisualChangeCount(),
                     livelyBefore = engine::LivelyChangeCount();
      devices.clock.Advance(kFrame);
      app.Step(kFrame);
      if (engine::VisualChangeCount() != before) ++changed;
      if (engine::LivelyChangeCount() != livelyBefore) ++lively;
    }
  }
  state.counters["changed_frames_per_minute"] = changed;
  state.counters["lively_frames_per_minute"] = lively;
}
BENCHMARK(BM_StillGardenChangedFrames)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_GardenAppFrameTick(benchmark::State& state) {
  const Over over = static_cast<Over>(state.range(0));
  Devices devices;
  engine::Application app({.headless = true}, {mirumoa::StartGame, mirumoa::ForgetGameState});
  if (!OpenGarden(app, devices, state)) return;
  Cover(app, devices, over);
  engine::GameObject* overlay = app.world().Find("AllPlantAnimation");
  int frame = 0;
  for (auto _ : state) {
    // The overlay is measured while its plants rise: shown afresh before they have all risen.
    if (over == kEndingOverlay && ++frame % 200 == 0) {
      overlay->SetActive(false);
      overlay->SetActive(true);
    }
    devices.clock.Advance(kFrame);
    app.Step(kFrame);
  }
}
BENCHMARK(BM_GardenAppFrameTick)
    ->ArgName("over")
    ->Arg(kNothing)
    ->Arg(kShorteningPopup)
    ->Arg(kVideo)
    ->Arg(kEndingOverlay)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
