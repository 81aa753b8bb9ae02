// What the screen framework costs a screen as it sets up: indexing its canvases by name, and the
// sprite atlas that every list row and popup builds for itself from a folder listing.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/device/asset_path.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "ui/atlas_sprite.h"
#include "ui/object_controller.h"

namespace {

// A canvas of `rows` list rows, each with a frame, an icon, a name and a count.
void BM_IndexCanvas(benchmark::State& state) {
  engine::World world;
  engine::GameObject& canvas = world.CreateObject("CanvasDictionary");
  for (int i = 1; i <= state.range(0); ++i) {
    engine::GameObject& row = world.CreateObject("Seed" + std::to_string(i), &canvas);
    for (const char* part : {"Frame", "Icon", "Name", "Count"}) world.CreateObject(part, &row);
  }
  for (auto _ : state) {
    mirumoa::ObjectController::GetAllObjects(canvas);
    benchmark::DoNotOptimize(mirumoa::ObjectController::ObjectGO->size());
    mirumoa::ObjectController::HideDictionary();
  }
  state.SetLabel(std::to_string(state.range(0) * 5) + " objects");
}
BENCHMARK(BM_IndexCanvas)->Arg(20)->Arg(74);

void BM_BuildObjectAtlas(benchmark::State& state) {
  engine::SetAssetRoot(MIRUMOA_ASSET_DIR);
  if (mirumoa::AtlasSprite("Images/ObjectTexture").spriteDic.empty()) {
    state.SkipWithError("no Images/ObjectTexture: build assets");
    return;
  }
  for (auto _ : state) {
    mirumoa::AtlasSprite atlas("Images/ObjectTexture");
    benchmark::DoNotOptimize(atlas.GetSprite("Item1"));
  }
}
BENCHMARK(BM_BuildObjectAtlas);

}  // namespace
