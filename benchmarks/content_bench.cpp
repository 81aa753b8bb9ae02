#include <benchmark/benchmark.h>

#include "content/animal_setting.h"
#include "content/content_rules.h"
#include "content/item_setting.h"
#include "content/plant_setting.h"
#include "content/seed_setting.h"

namespace {

// Every scene that needs content builds its own four tables when it loads.
void BM_BuildAllContentTables(benchmark::State& state) {
  for (auto _ : state) {
    mirumoa::SeedSetting seeds;
    mirumoa::AnimalSetting animals;
    mirumoa::ItemSetting items;
    mirumoa::PlantSetting plants;
    benchmark::DoNotOptimize(plants.plantSettingData().size());
  }
}
BENCHMARK(BM_BuildAllContentTables);

// The collection list asks for every plant by id.
void BM_GetEveryPlant(benchmark::State& state) {
  const mirumoa::PlantSetting plants;
  for (auto _ : state) {
    for (int id = 1; id <= mirumoa::kPlantCount; ++id) {
      benchmark::DoNotOptimize(plants.GetPlantData(id));
    }
  }
}
BENCHMARK(BM_GetEveryPlant);

void BM_ValidateContent(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(mirumoa::ValidateContent());
}
BENCHMARK(BM_ValidateContent);

}  // namespace
