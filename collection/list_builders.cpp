#include "collection/list_builders.h"

#include "collection/list_rows.h"
#include "content/animal_setting.h"
#include "content/item_setting.h"
#include "content/plant_setting.h"
#include "content/seed_setting.h"
#include "core/user_data.h"
#include "engine/device/log.h"
#include "engine/scene/loader.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"

namespace mirumoa {

void ListBuilder::Configure(engine::Properties& p) {
  contentPath_ = p.String("content").value_or(contentPath_);
  GO = p.String("row").value_or(GO);
  settingName_ = p.String("setting").value_or(settingName_);
  if (contentPath_.empty() || GO.empty() || settingName_.empty())
    throw engine::DataError("needs its \"content\", its \"row\" template and its \"setting\"");
}

std::optional<std::string> ListBuilder::Validate() {
  return ContentProblem();
}

std::optional<std::string> ListBuilder::ContentProblem() const {
  if (!gameObject().Find(contentPath_))
    return "no content object \"" + contentPath_ + "\" below " + gameObject().Name();
  return std::nullopt;
}

template <typename Setting>
std::optional<std::string> ListBuilder::CheckTable(const char* type) const {
  if (auto problem = ContentProblem()) return problem;
  // Checked only while a file is built: the table is one of its roots.
  const auto& roots = engine::Loader::RootsBeingChecked();
  if (roots.empty()) return std::nullopt;
  for (const engine::GameObject* root : roots)
    if (root->Name() == settingName_ && root->GetComponent<Setting>()) return std::nullopt;
  return "no root object \"" + settingName_ + "\" with the " + type;
}

void ListBuilder::Awake() {
  engine::GameObject* content = gameObject().Find(contentPath_);
  contentRectTransform = content ? &content->transform() : nullptr;
}

engine::GameObject* ListBuilder::MakeRowObject(const std::string& name) {
  if (!contentRectTransform) return nullptr;
  engine::Loader::Instance row =
      engine::Loader::Instantiate(gameObject().world(), GO, &contentRectTransform->gameObject());
  if (!row.object) {
    engine::LogError(gameObject().Name() + ": " + row.error);
    return nullptr;
  }
  row.object->SetName(name);
  return row.object;
}

template <typename Row>
Row* ListBuilder::MakeRow(const std::string& name) {
  engine::GameObject* object = MakeRowObject(name);
  if (!object) return nullptr;
  Row* row = object->GetComponent<Row>();
  if (!row)
    engine::LogError(gameObject().Name() + ": the row template " + GO + " has no row script");
  return row;
}

template <typename Setting>
Setting* ListBuilder::FindTable() const {
  engine::GameObject* holder = gameObject().world().Find(settingName_);
  Setting* table = holder ? holder->GetComponent<Setting>() : nullptr;
  if (!table) engine::LogError(gameObject().Name() + ": no table on " + settingName_);
  return table;
}

std::optional<std::string> ListSeedController::Validate() {
  return CheckTable<SeedSetting>("SeedSetting");
}

void ListSeedController::Start() {
  seedSetting = FindTable<SeedSetting>();
  if (!seedSetting) return;
  for (const auto& [id, seed] : seedSetting->seedSettingData())
    if (auto* row = MakeRow<SeedList>("Seed" + std::to_string(id))) row->SetSeed(id, seed.name);
}

std::optional<std::string> ListItemController::Validate() {
  return CheckTable<ItemSetting>("ItemSetting");
}

void ListItemController::Start() {
  itemSetting = FindTable<ItemSetting>();
  if (!itemSetting) return;
  for (const auto& [id, item] : itemSetting->itemSettingDeta()) {
    if (id == kGrowPlaceItem || !kItemEntry.Discovered(id)) continue;
    if (auto* row = MakeRow<ItemList>("Item" + std::to_string(id)))
      row->SetItem(id, item.name, item.type);
  }
}

std::optional<std::string> ListPlantController::Validate() {
  return CheckTable<PlantSetting>("PlantSetting");
}

void ListPlantController::Start() {
  plantSetting = FindTable<PlantSetting>();
  if (!plantSetting) return;
  for (const auto& [id, plant] : plantSetting->plantSettingData())
    if (auto* row = MakeRow<PlantList>("Plant" + std::to_string(id))) row->SetPlant(id, plant.name);
}

std::optional<std::string> ListAnimalController::Validate() {
  return CheckTable<AnimalSetting>("AnimalSetting");
}

void ListAnimalController::SetList() {
  animalSetting = FindTable<AnimalSetting>();
  if (!animalSetting) return;
  for (const auto& [id, animal] : animalSetting->animalSettingDeta())
    if (auto* row = MakeRow<AnimalList>("Animal" + std::to_string(id)))
      row->SetAnimal(id, animal.name, animal.openingCondition);
}

}  // namespace mirumoa
