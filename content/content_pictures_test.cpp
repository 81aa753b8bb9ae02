// Every picture the game looks up by name must be in the atlas it is looked up in, and must show
// something: the atlas names are the contract between the content and the art.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/animal_setting.h"
#include "content/item_setting.h"
#include "content/plant_setting.h"
#include "content/seed_setting.h"
#include "engine/device/asset_path.h"
#include "engine/render/sprite.h"

namespace mirumoa {
namespace {

struct Wanted {
  std::string atlas;
  std::string name;
};

std::vector<Wanted> PicturesTheGameAsksFor() {
  std::vector<Wanted> wanted;
  const SeedSetting seeds;
  const AnimalSetting animals;
  const ItemSetting items;
  const PlantSetting plants;
  for (const auto& [id, seed] : seeds.seedSettingData())
    wanted.push_back({"Images/ObjectTexture", "Seed" + std::to_string(id)});
  for (const auto& [id, animal] : animals.animalSettingDeta())
    wanted.push_back({"Images/ObjectTexture", "Animal" + std::to_string(id)});
  for (const auto& [id, item] : items.itemSettingDeta())
    wanted.push_back({"Images/ObjectTexture", "Item" + std::to_string(id)});
  // A grow place shows stage 4 of plants from 50 on from the second plant atlas.
  for (const auto& [id, plant] : plants.plantSettingData()) {
    for (int stage = 1; stage <= 4; ++stage) {
      const std::string& image = (*plant.useImage)[stage];
      bool second = id >= 50 && stage == 4;
      wanted.push_back({second ? "Images/Plant2Texture" : "Images/Plant1Texture", "Plant" + image});
    }
    wanted.push_back({"Images/D_PlantTexture", "D_Plant4_" + std::to_string(id)});
  }
  wanted.push_back({"Images/GenericUITexture", "frame_off"});
  for (const char* name : {"Shop_ListBaseYellow", "Shop_ListBaseGreen", "Shop_ListBasePink"})
    wanted.push_back({"Images/UITexture", name});
  return wanted;
}

// Shows something: some pixels are not transparent, and not all visible pixels are one colour.
bool ShowsSomething(const engine::Sprite& sprite) {
  SDL_Surface* pixels = sprite.Pixels();
  if (!pixels) return false;
  std::set<Uint32> colours;
  int visible = 0;
  const auto* row = static_cast<const Uint8*>(pixels->pixels);
  for (int y = 0; y < pixels->h; y += 4, row += pixels->pitch * 4) {
    const auto* p = reinterpret_cast<const Uint32*>(row);
    for (int x = 0; x < pixels->w; x += 4) {
      if ((p[x] >> 24) > 16) {
        ++visible;
        colours.insert(p[x] & 0xf0f0f0f0);
      }
    }
  }
  return visible > 0 && colours.size() > 3;
}

TEST(ContentPictures, EveryPictureTheGameNamesExistsAndIsNotBlank) {
  engine::SetAssetRoot(MIRUMOA_ASSET_DIR);
  engine::SpriteLibrary::Forget();
  std::set<std::pair<std::string, std::string>> checked;
  for (const Wanted& w : PicturesTheGameAsksFor()) {
    if (!checked.insert({w.atlas, w.name}).second) continue;
    engine::SpritePtr sprite = engine::SpriteLibrary::Load(w.atlas + "/" + w.name);
    ASSERT_NE(sprite, nullptr) << w.atlas << " has no " << w.name;
    EXPECT_TRUE(ShowsSomething(*sprite)) << w.atlas << "/" << w.name << " is blank";
  }
  EXPECT_GT(checked.size(), 200u);
}

}  // namespace
}  // namespace mirumoa
