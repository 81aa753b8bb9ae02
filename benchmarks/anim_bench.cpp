// Skeletal animation: the garden's frame for its two animals and the cat, one skeleton's pose,
// and reading every skeleton file the game ships.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "app/game.h"
#include "core/user_data.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/device/asset_path.h"
#include "engine/scene/world.h"
#include "garden/animal_animation_controller.h"
#include "garden/cat_animation.h"

namespace {

using engine::anim::SkeletonAnimation;

// The frame's work for two animals (one growing, one happy) and the cat, with each skeleton's
// pose and picture quads worked out as drawing would, short of putting pixels on the screen.
void BM_GardenAnimalsAndCatFrame(benchmark::State& state) {
  engine::SetAssetRoot(MIRUMOA_ASSET_DIR);
  mirumoa::RegisterGameComponents();
  engine::World world;
  mirumoa::UserData::selectPlaceNumber = 1;
  auto* place1 =
      world.CreateObject("AnimalPlace1").AddComponent<mirumoa::AnimalAnimationController>();
  place1->ShowAnimal("Rabbit", "Grow");
  mirumoa::UserData::selectPlaceNumber = 2;
  auto* place2 =
      world.CreateObject("AnimalPlace2").AddComponent<mirumoa::AnimalAnimationController>();
  place2->ShowAnimal("Owl", "Happy");
  auto* cat = world.CreateObject("Cat").AddComponent<mirumoa::CatAnimation>();
  cat->Wait();
  std::vector<SkeletonAnimation*> skeletons = {SkeletonAnimation::FindIn(place1->gameObject()),
                                               SkeletonAnimation::FindIn(place2->gameObject()),
                                               cat->catSA};
  std::vector<engine::TexturedQuad> quads;
  for (auto _ : state) {
    world.Tick(1.0 / 60);
    for (SkeletonAnimation* s : skeletons) s->CollectQuads(quads);
    benchmark::DoNotOptimize(quads.data());
  }
}
BENCHMARK(BM_GardenAnimalsAndCatFrame);

// One skeleton's frame: advancing its tracks, its pose, its bones' placements and its quads.
void BM_SkeletonPose(benchmark::State& state) {
  engine::SetAssetRoot(MIRUMOA_ASSET_DIR);
  engine::World world;
  auto* skeleton = world.CreateObject("Penguin").AddComponent<SkeletonAnimation>();
  skeleton->SetSkeleton("Skeletons/Penguin");
  skeleton->SetAnimation(0, "happy", true);
  std::vector<engine::TexturedQuad> quads;
  for (auto _ : state) {
    skeleton->State()->Update(1.0 / 60);
    skeleton->CollectQuads(quads);
    benchmark::DoNotOptimize(quads.data());
  }
}
BENCHMARK(BM_SkeletonPose);

// Reading and checking all 21 skeleton files with their pictures' headers, from nothing cached.
void BM_LoadAllSkeletons(benchmark::State& state) {
  engine::SetAssetRoot(MIRUMOA_ASSET_DIR);
  std::vector<std::string> paths;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(MIRUMOA_ASSET_DIR) / "Skeletons"))
    paths.push_back("Skeletons/" + entry.path().stem().string());
  for (auto _ : state) {
    engine::anim::SkeletonLibrary::Forget();
    engine::SpriteLibrary::Forget();
    for (const std::string& path : paths)
      benchmark::DoNotOptimize(engine::anim::SkeletonLibrary::Load(path).data);
  }
  state.counters["skeletons"] = static_cast<double>(paths.size());
}
BENCHMARK(BM_LoadAllSkeletons)->Unit(benchmark::kMillisecond);

}  // namespace
