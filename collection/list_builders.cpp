/*
 * Builds the rows of the collection lists from the content tables. Configure takes the names from
 * the scene data, Validate checks them while the scene is built, and Awake resolves the content
 * object the rows go under. Start then finds the table and passes it to MakeRows, which makes a
 * row per accepted record and lets a small lambda hand the record to the row's script. Bad names
 * in the scene data are refused with an error, while a failure during Start is logged and the row
 * or the list is left out.
 */
#include "collection/list_builders.h"

#include "collection/collection_kinds.h"
#include "collection/list_rows.h"
#include "content/animal_setting.h"
#include "content/item_setting.h"
#include "content/plant_setting.h"
#include "content/seed_setting.h"
#include "engine/device/log.h"
#include "engine/scene/loader.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"

namespace mirumoa {

void ListBuilder::Configure(engine::Properties& p) {
  // A property the scene omits keeps the member's present value, so the check below catches both a
  // missing name and an empty one.
  contentPath_ = p.String("content").value_or(contentPath_);
  GO = p.String("row").value_or(GO);
  settingName_ = p.String("setting").value_or(settingName_);
  if (contentPath_.empty() || GO.empty() || settingName_.empty())
    throw engine::DataError("needs its \"content\", its \"row\" template and its \"setting\"");
}

std::optional<std::string> ListBuilder::Validate() {
  if (!gameObject().Find(contentPath_))
    return "no content object \"" + contentPath_ + "\" below " + gameObject().Name();
  return std::nullopt;
}

void ListBuilder::Awake() {
  engine::GameObject* content = gameObject().Find(contentPath_);
  contentRectTransform = content ? &content->transform() : nullptr;
}

void ListBuilder::ShowEmptyText(bool empty) const {
  // Set both ways, so a note that the scene leaves active is hidden once a row has been made.
  if (engine::GameObject* note = gameObject().FindDescendant("EmptyText")) note->SetActive(empty);
}

void ListBuilder::MissingRowScript() const {
  engine::LogError(gameObject().Name() + ": the row template " + GO + " has no row script");
}

engine::GameObject* ListBuilder::MakeRowObject(const std::string& name) {
  if (!contentRectTransform) return nullptr;
  engine::Loader::Instance row =
      engine::Loader::Instantiate(gameObject().world(), GO, &contentRectTransform->gameObject());
  if (!row.object) {
    engine::LogError(gameObject().Name() + ": " + row.error);
    return nullptr;
  }
  // Renamed after the copy is made, so rows from one template can be told apart: "Seed1", "Seed2".
  row.object->SetName(name);
  return row.object;
}

template <typename Setting>
std::optional<std::string> TableListBuilder<Setting>::Validate() {
  if (auto problem = ListBuilder::Validate()) return problem;
  // Checked only while a file is built: the table is one of its roots.
  const auto& roots = engine::Loader::RootsBeingChecked();
  // Outside a scene build there are no roots to search, so the table is not checked then.
  if (roots.empty()) return std::nullopt;
  // Name and component must be on the same root; an object with the right name but without the
  // table does not count.
  for (const engine::GameObject* root : roots)
    if (root->Name() == settingName_ && root->GetComponent<Setting>()) return std::nullopt;
  return "no root object \"" + settingName_ + "\" with its table";
}

template <typename Setting>
Setting* TableListBuilder<Setting>::FindTable() {
  engine::GameObject* holder = gameObject().world().Find(settingName_);
  // The derived lists' own names, such as `seedSetting`, are references to `table_`, so this
  // assignment fills them too.
  table_ = holder ? holder->GetComponent<Setting>() : nullptr;
  if (!table_) engine::LogError(gameObject().Name() + ": no table on " + settingName_);
  return table_;
}

// The member functions are defined in this file, so a list over another table type needs its own
// line here, or it will not link.
template class TableListBuilder<SeedSetting>;
template class TableListBuilder<ItemSetting>;
template class TableListBuilder<PlantSetting>;
template class TableListBuilder<AnimalSetting>;

void ListSeedController::Start() {
  if (!FindTable()) return;
  MakeRows<SeedList>(seedSetting->seedSettingData(), "Seed",
                     [](SeedList& row, int id, auto& seed) { row.SetSeed(id, seed.name); });
}

void ListItemController::Start() {
  if (!FindTable()) return;
  MakeRows<ItemList>(
      itemSetting->itemSettingDeta(), "Item",
      [](ItemList& row, int id, auto& item) { row.SetItem(id, item.name, item.type); },
      [](int id) { return id != kGrowPlaceItem && kItemEntry.Discovered(id); });
}

void ListPlantController::Start() {
  if (!FindTable()) return;
  MakeRows<PlantList>(plantSetting->plantSettingData(), "Plant",
                      [](PlantList& row, int id, auto& plant) { row.SetPlant(id, plant.name); });
}

// Rows are added to what the content already holds, so a second call would add the whole list
// again.
void ListAnimalController::SetList() {
  if (!FindTable()) return;
  MakeRows<AnimalList>(animalSetting->animalSettingDeta(), "Animal",
                       [](AnimalList& row, int id, auto& animal) {
                         row.SetAnimal(id, animal.name, animal.openingCondition);
                       });
}

}  // namespace mirumoa
