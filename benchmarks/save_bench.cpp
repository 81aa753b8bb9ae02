/*
 * Times flushing a preference store of about three hundred keys to a real file, once after ten
 * values have changed and once after the same ten values are set again. Each benchmark builds its
 * own PlayedSave before its timed loop, so neither sees the keys the other left behind.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/save/preference_store.h"
#include "engine/save/test_folder.h"

namespace {

// A save of a player well into the game: a few hundred keys on a real file.
struct PlayedSave {
  PlayedSave() {
    store.Open(folder / "save.db");
    for (int i = 1; i <= 300; ++i) store.SetInt("OpenPlant" + std::to_string(i), 1);
    store.SetText("AdventerState", "Now");
    for (int i = 0; i < 10; ++i) frameKeys.push_back("GrowRemainingTime" + std::to_string(i));
    // Flushes the setup's own writes here, so the first timed flush does not carry them.
    store.Flush();
  }

  // Declared before the store, so it is destroyed after it.
  engine::TestFolder folder;
  engine::PreferenceStore store;
  std::vector<std::string> frameKeys;
};

void BM_FlushFrameWithTenChangedKeys(benchmark::State& state) {
  PlayedSave save;
  int32_t frame = 0;
  for (auto _ : state) {
    // Counts up so that every pass stores a value different from the last.
    ++frame;
    for (const std::string& key : save.frameKeys) save.store.SetInt(key, frame);
    benchmark::DoNotOptimize(save.store.Flush());
  }
}
BENCHMARK(BM_FlushFrameWithTenChangedKeys);

void BM_FlushFrameWithNoChange(benchmark::State& state) {
  PlayedSave save;
  for (auto _ : state) {
    // Only the first pass changes anything, as the constructor never sets these keys; later passes
    // store the 7 already there.
    for (const std::string& key : save.frameKeys) save.store.SetInt(key, 7);
    benchmark::DoNotOptimize(save.store.Flush());
  }
}
BENCHMARK(BM_FlushFrameWithNoChange);

}  // namespace
