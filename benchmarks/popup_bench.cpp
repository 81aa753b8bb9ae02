// The growing popups in the headless garden: opening each (made from its template, indexed, its
// list filled and laid out, set up, first drawn; once again, as popups mostly are, and for the
// first time in a session), and a frame of a finger dragging the longest pickers' lists (all 20
// seeds, all 18 animals).
#include <benchmark/benchmark.h>

#include <string>

#include "benchmarks/game_bench_support.h"
#include "core/user_data.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/scene/change_counter.h"
#include "ui/popup_controller.h"
#include "ui/popup_names.h"

namespace {

using bench::kFrame;
using mirumoa::UserData;
namespace key = mirumoa::key;

// Everything unlocked and in stock, a few pairs already tried, the second place busy.
void StoreFullCollection() {
  UserData::SetFlag(key::kTutorialEnd, true);
  UserData::SetFlag(key::kDefaultValue, true);
  for (int id = 1; id <= mirumoa::kSeedCount; ++id) {
    UserData::SetFlag(key::kOpenSeed(id), true);
    UserData::SetInt(key::kSeedCount(id), id);
    UserData::SetFlag(key::kShowCheck(id, 3), true);
  }
  for (int id = 1; id <= mirumoa::kAnimalCount; ++id) UserData::SetFlag(key::kOpenAnimal(id), true);
  for (int id = 1; id <= mirumoa::kItemCount; ++id) UserData::SetFlag(key::kOpenItem(id), true);
  UserData::SetInt(key::kFertilizerCount, 3);
  UserData::SetInt(key::kGrowPlantNumber(1), 15);
}

// What each popup is opened with: a full choice for the grow start popup, empty pickers.
void ChoiceFor(const std::string& popup) {
  UserData::selectPlaceNumber = 1;
  UserData::itemType = "stage";
  const bool growStart = popup == mirumoa::popup::kGrowStart;
  UserData::useSeedNumber = growStart ? 6 : 0;
  UserData::useAnimalNumber = growStart ? 3 : 0;
  UserData::useFertilizerNumber = growStart ? 1 : 0;
}

struct Garden {
  bench::Devices devices;
  engine::Application app{{.headless = true}, {mirumoa::StartGame, mirumoa::ForgetGameState}};
  mirumoa::PopupController* host = nullptr;

  bool Open(benchmark::State& state) {
    if (!bench::OpenGarden(app, devices, state, StoreFullCollection)) return false;
    host = app.world().Find("Popup")->GetComponent<mirumoa::PopupController>();
    return true;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      devices.clock.Advance(kFrame);
      app.Step(kFrame);
    }
  }
  // What is timed: the opening and its first drawn frame. The list fills on the first frame,
  // the popup sets itself up on the next.
  void OpenAndDraw(const char* popup) {
    host->OpenPopup(popup);
    Frames(2);
    engine::MarkVisualChange();
    app.Draw();
  }
};

void BM_OpenPopup(benchmark::State& state, const char* popup) {
  Garden garden;
  if (!garden.Open(state)) return;
  for (auto _ : state) {
    state.PauseTiming();
    garden.host->HidePopup();
    garden.Frames(1);
    ChoiceFor(popup);
    state.ResumeTiming();
    garden.OpenAndDraw(popup);
  }
  if (garden.app.world().Find(std::string(popup) + "(Clone)") == nullptr)
    state.SkipWithError("the popup did not open");
}
BENCHMARK_CAPTURE(BM_OpenPopup, GrowStart, mirumoa::popup::kGrowStart)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenPopup, SelectSeed, mirumoa::popup::kSelectSeed)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenPopup, SelectAnimal, mirumoa::popup::kSelectAnimal)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenPopup, SelectFertilizer, mirumoa::popup::kSelectFertilizer)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenPopup, Deselection, mirumoa::popup::kDeselection)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenPopup, SelectItem, mirumoa::popup::kSelectItem)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenPopup, Harvest, mirumoa::popup::kHarvest)->Unit(benchmark::kMillisecond);

// The very first opening in a session, before any of its texts and frames have been drawn once:
// each iteration is a fresh garden, and only the opening is timed.
void BM_OpenPopupFirstTime(benchmark::State& state, const char* popup) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      Garden garden;
      if (!garden.Open(state)) return;
      ChoiceFor(popup);
      state.ResumeTiming();
      garden.OpenAndDraw(popup);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BM_OpenPopupFirstTime, GrowStart, mirumoa::popup::kGrowStart)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_OpenPopupFirstTime, SelectSeed, mirumoa::popup::kSelectSeed)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// A frame while a finger drags a picker's list: the move event, then the game's frame.
void BM_PickerDragFrame(benchmark::State& state, const char* popup) {
  Garden garden;
  if (!garden.Open(state)) return;
  ChoiceFor(popup);
  garden.host->OpenPopup(popup);
  garden.Frames(3);
  engine::InputSystem& input = garden.app.input();
  const float k = engine::Screen::Size().x / 720;
  input.PointerDown(1, {360 * k, 900 * k});
  float y = 900;
  for (auto _ : state) {
    y = y > 300 ? y - 4 : 900;
    input.PointerMove(1, {360 * k, y * k});
    garden.Frames(1);
  }
}
BENCHMARK_CAPTURE(BM_PickerDragFrame, Seeds20, mirumoa::popup::kSelectSeed)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PickerDragFrame, Animals18, mirumoa::popup::kSelectAnimal)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
