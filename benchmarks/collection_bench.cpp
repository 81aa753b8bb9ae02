// The collection with every plant found: opening the plant list (its 74 rows built and first
// drawn), a frame of a finger dragging it, and a frame of a pinch on the picture book's grid.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "app/game.h"
#include "benchmarks/game_devices.h"
#include "core/user_data.h"
#include "engine/app/application.h"
#include "engine/audio/null_audio_device.h"
#include "engine/device/asset_path.h"
#include "engine/device/services.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/save/preference_store.h"
#include "engine/time/fake_clock.h"

namespace {

namespace key = mirumoa::key;

constexpr double kFrame = 1.0 / 60;

// Every plant found.
struct Devices : mirumoa::bench::GameDevices {
  Devices() {
    mirumoa::UserData::SetFlag(key::kTutorialEnd, true);
    mirumoa::UserData::SetFlag(key::kDefaultValue, true);
    for (int id = 1; id <= 74; ++id) mirumoa::UserData::SetFlag(key::kOpenPlant(id), true);
  }
};

// A headless app through boot and title, then `scene` loaded and set up.
bool Open(engine::Application& app, const char* scene, benchmark::State& state) {
  if (auto error = app.Open()) {
    state.SkipWithError(error->c_str());
    return false;
  }
  app.Start();
  for (int i = 0; i < 5 && app.world().ActiveScene() != "TitleScene"; ++i) app.Step(kFrame);
  app.world().LoadScene(scene);
  for (int i = 0; i < 5; ++i) app.Step(kFrame);
  app.Draw();
  if (app.world().ActiveScene() != scene) {
    state.SkipWithError("the scene did not open");
    return false;
  }
  return true;
}

// From the load to the first drawn frame: the scene built, its 74 rows made, everything drawn.
// The first pass decodes the pictures; later ones find them decoded.
void BM_OpenPlantListAllFound(benchmark::State& state) {
  Devices devices;
  engine::Application app({.headless = true}, {mirumoa::StartGame, mirumoa::ForgetGameState});
  if (!Open(app, "ListAnimalScene", state)) return;
  for (auto _ : state) {
    app.world().LoadScene("ListPlantScene");
    app.Step(kFrame);  // the load lands at the end of this frame
    app.Step(kFrame);  // the list builds its rows before this frame's ticks
    app.Draw();
    state.PauseTiming();
    app.world().LoadScene("ListAnimalScene");
    app.Step(kFrame);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenPlantListAllFound)->Unit(benchmark::kMillisecond);

// One frame of a finger dragging the list of 74 plants up and down: the move, then the frame.
void BM_DragPlantListFrame(benchmark::State& state) {
  Devices devices;
  engine::Application app({.headless = true}, {mirumoa::StartGame, mirumoa::ForgetGameState});
  if (!Open(app, "ListPlantScene", state)) return;
  engine::InputSystem& input = app.input();
  input.PointerDown(1, {360, 900});
  int frame = 0;
  for (auto _ : state) {
    float y = 900 - 300 * static_cast<float>(std::abs((frame++ % 120) - 60)) / 60;
    input.PointerMove(1, {360, y});
    app.Step(kFrame);
  }
  input.PointerUp(1, {360, 900});
}
BENCHMARK(BM_DragPlantListFrame)->Unit(benchmark::kMicrosecond);

// One frame of two fingers pinching the picture book's 74 cells in and out.
void BM_PinchBookFrame(benchmark::State& state) {
  Devices devices;
  engine::Application app({.headless = true}, {mirumoa::StartGame, mirumoa::ForgetGameState});
  if (!Open(app, "DictionaryScene", state)) return;
  engine::InputSystem& input = app.input();
  input.PointerDown(1, {260, 500});
  input.PointerDown(2, {460, 500});
  app.Step(kFrame);
  int frame = 0;
  for (auto _ : state) {
    float apart = 200 + 150 * static_cast<float>(std::abs((frame++ % 120) - 60)) / 60;
    input.PointerMove(1, {360 - apart / 2, 500});
    input.PointerMove(2, {360 + apart / 2, 500});
    app.Step(kFrame);
  }
  input.PointerUp(1, {360, 500});
  input.PointerUp(2, {360, 500});
}
BENCHMARK(BM_PinchBookFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
