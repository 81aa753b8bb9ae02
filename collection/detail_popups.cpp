/*
 * Fills the detail pages from the content tables and closes them again. A page's OnActiveLayout
 * first calls Load, which turns the id in `selectDetailNumber` into a copy of the record; only
 * then does it open its atlases and let ShowEntry write the texts and the picture. The id is
 * shared state: the list row sets it before opening, and both Hide and a failed Load put it back
 * to 0 before closing.
 */
#include "collection/detail_popups.h"

#include "content/animal_setting.h"
#include "content/item_setting.h"
#include "content/plant_setting.h"
#include "content/seed_setting.h"
#include "core/user_data.h"
#include "engine/device/log.h"
#include "engine/render/graphic.h"
#include "engine/scene/world.h"

namespace mirumoa {

DetailPopup::DetailPopup() {
  AddHandler("Hide", [this](const std::string&) { Hide(); });
}

void DetailPopup::Hide() {
  PlayTap();
  UserData::selectDetailNumber = 0;
  CloseAtOnce();
}

template <typename Setting, typename Records, typename Record>
bool DetailPopup::Load(const char* holder, const Records& (Setting::*records)() const,
                       Setting*& setting, Record& data) {
  engine::GameObject* object = gameObject().world().Find(holder);
  setting = object ? object->GetComponent<Setting>() : nullptr;
  if (!setting) throw PopupError(gameObject().Name() + ": the scene has no " + holder);
  const int id = UserData::selectDetailNumber;
  const Records& table = (setting->*records)();
  // The id is a key, not a position, so 0, a negative number or one past the last record all miss
  // here and take the logging path.
  if (auto found = table.find(id); found != table.end()) {
    data = found->second;
    return true;
  }
  engine::LogError(gameObject().Name() + ": no entry " + std::to_string(id) + " to show");
  UserData::selectDetailNumber = 0;
  CloseAtOnce();
  // False tells the caller to stop before it looks up its parts; `data` keeps its default values.
  return false;
}

template <typename Record>
engine::Image& DetailPopup::ShowEntry(const Record& data, const char* image,
                                      const AtlasSprite& atlas, const std::string& prefix) {
  nameTM = &Text("NameText");
  descriptionTM = &Text("DescriptionText");
  nameTM->SetText(data.name);
  descriptionTM->SetText(data.description);
  engine::Image& picture = Picture(image);
  // The picture is named by the record's own id: prefix "Seed" and id 3 give "Seed3".
  ShowSprite(picture, atlas, prefix + std::to_string(data.id));
  return picture;
}

void DetailPopup::ShowSprite(engine::Image& image, const AtlasSprite& atlas,
                             const std::string& name) {
  image.SetSprite(atlas.GetSprite(name));
  // The size comes from the sprite now held, so this has to follow SetSprite.
  image.SetNativeSize();
}

engine::Routine DetailSeedController::OnActiveLayout() {
  // This co_return also makes the function a coroutine, since its body awaits nothing.
  if (!Load("SeedSetting", &SeedSetting::seedSettingData, seedSetting, seedData)) co_return;
  objectAS = std::make_unique<AtlasSprite>("Images/ObjectTexture");
  seedIM = &ShowEntry(seedData, "SeedImage", *objectAS, "Seed");
}

engine::Routine DetailItemController::OnActiveLayout() {
  if (!Load("ItemSetting", &ItemSetting::itemSettingDeta, itemSetting, itemData)) co_return;
  objectAS = std::make_unique<AtlasSprite>("Images/ObjectTexture");
  itemIM = &ShowEntry(itemData, "ItemImage", *objectAS, "Item");
}

engine::Routine DetailAnimalController::OnActiveLayout() {
  if (!Load("AnimalSetting", &AnimalSetting::animalSettingDeta, animalSetting, animalData))
    co_return;
  objectAS = std::make_unique<AtlasSprite>("Images/ObjectTexture");
  animalIM = &ShowEntry(animalData, "AnimalImage", *objectAS, "Animal");
}

engine::Routine DetailPlantController::OnActiveLayout() {
  if (!Load("PlantSetting", &PlantSetting::plantSettingData, plantSetting, plantData)) co_return;
  plantAS = std::make_unique<AtlasSprite>("Images/D_PlantTexture");
  objectAS = std::make_unique<AtlasSprite>("Images/ObjectTexture");
  plantIM = &ShowEntry(plantData, "PlantImage", *plantAS, "D_Plant4_");
  seedIM = &Picture("SeedImage");
  ShowSprite(*seedIM, *objectAS, "Seed" + std::to_string(plantData.seedId));
  animalGO = &Object("Animal");
  animalAllGO = &Object("AnimalAll");
  animalIM = &Picture("AnimalImage");
  const bool anyAnimal = plantData.animalId == 0;
  animalGO->SetActive(!anyAnimal);
  animalAllGO->SetActive(anyAnimal);
  // Skipped for animal id 0, so the atlas is not asked for "Animal0"; id 3 would show "Animal3".
  if (!anyAnimal) ShowSprite(*animalIM, *objectAS, "Animal" + std::to_string(plantData.animalId));
}

}  // namespace mirumoa
