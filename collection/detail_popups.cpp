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

template <typename Setting>
Setting& DetailPopup::FindTable(const char* name) const {
  engine::GameObject* holder = gameObject().world().Find(name);
  Setting* table = holder ? holder->GetComponent<Setting>() : nullptr;
  if (!table) throw PopupError(gameObject().Name() + ": the scene has no " + name);
  return *table;
}

template <typename Record>
bool DetailPopup::Holds(const std::map<int, Record>& table, int id) {
  if (table.count(id)) return true;
  engine::LogError(gameObject().Name() + ": no entry " + std::to_string(id) + " to show");
  UserData::selectDetailNumber = 0;
  CloseAtOnce();
  return false;
}

void DetailPopup::ShowEntry(const std::string& name, const std::string& description,
                            engine::Image& image, const AtlasSprite& atlas,
                            const std::string& picture) {
  nameTM = &Text("NameText");
  descriptionTM = &Text("DescriptionText");
  nameTM->SetText(name);
  descriptionTM->SetText(description);
  image.SetSprite(atlas.GetSprite(picture));
  image.SetNativeSize();
}

engine::Routine DetailSeedController::OnActiveLayout() {
  const int id = UserData::selectDetailNumber;
  seedSetting = &FindTable<SeedSetting>("SeedSetting");
  if (!Holds(seedSetting->seedSettingData(), id)) co_return;
  objectAS = std::make_unique<AtlasSprite>("Images/ObjectTexture");
  seedData = seedSetting->GetSeedData(id);
  seedIM = &Picture("SeedImage");
  ShowEntry(seedData.name, seedData.description, *seedIM, *objectAS, "Seed" + std::to_string(id));
}

engine::Routine DetailItemController::OnActiveLayout() {
  const int id = UserData::selectDetailNumber;
  itemSetting = &FindTable<ItemSetting>("ItemSetting");
  if (!Holds(itemSetting->itemSettingDeta(), id)) co_return;
  objectAS = std::make_unique<AtlasSprite>("Images/ObjectTexture");
  itemData = itemSetting->GetItemData(id);
  itemIM = &Picture("ItemImage");
  ShowEntry(itemData.name, itemData.description, *itemIM, *objectAS, "Item" + std::to_string(id));
}

engine::Routine DetailAnimalController::OnActiveLayout() {
  const int id = UserData::selectDetailNumber;
  animalSetting = &FindTable<AnimalSetting>("AnimalSetting");
  if (!Holds(animalSetting->animalSettingDeta(), id)) co_return;
  objectAS = std::make_unique<AtlasSprite>("Images/ObjectTexture");
  animalData = animalSetting->GetAnimalData(id);
  animalIM = &Picture("AnimalImage");
  ShowEntry(animalData.name, animalData.description, *animalIM, *objectAS,
            "Animal" + std::to_string(id));
}

engine::Routine DetailPlantController::OnActiveLayout() {
  const int id = UserData::selectDetailNumber;
  plantSetting = &FindTable<PlantSetting>("PlantSetting");
  if (!Holds(plantSetting->plantSettingData(), id)) co_return;
  plantAS = std::make_unique<AtlasSprite>("Images/D_PlantTexture");
  objectAS = std::make_unique<AtlasSprite>("Images/ObjectTexture");
  plantData = plantSetting->GetPlantData(id);
  plantIM = &Picture("PlantImage");
  ShowEntry(plantData.name, plantData.description, *plantIM, *plantAS,
            "D_Plant4_" + std::to_string(id));
  seedIM = &Picture("SeedImage");
  seedIM->SetSprite(objectAS->GetSprite("Seed" + std::to_string(plantData.seedId)));
  seedIM->SetNativeSize();
  animalGO = &Object("Animal");
  animalAllGO = &Object("AnimalAll");
  animalIM = &Picture("AnimalImage");
  const bool anyAnimal = plantData.animalId == 0;
  animalGO->SetActive(!anyAnimal);
  animalAllGO->SetActive(anyAnimal);
  if (!anyAnimal) {
    animalIM->SetSprite(objectAS->GetSprite("Animal" + std::to_string(plantData.animalId)));
    animalIM->SetNativeSize();
  }
}

}  // namespace mirumoa
