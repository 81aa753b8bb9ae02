/*
 * Fills a detail popup from one content record and closes it again. `OnActiveLayout` runs `Load`,
 * which turns `UserData::selectDetailNumber` into a copied record; only when that succeeds is the
 * object atlas built and the virtual `Show` called. The `PageOf` overloads hold what differs
 * between kinds, so seeds, items and animals share one `Show`, while plants override it. The id
 * must be set before the popup opens, and both `Hide` and a failed `Load` put it back to 0.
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
  // A missing object and an object without the component both end here, since `setting` is null
  // either way.
  if (!setting) throw PopupError(gameObject().Name() + ": the scene has no " + holder);
  const int id = UserData::selectDetailNumber;
  const Records& table = (setting->*records)();
  if (auto found = table.find(id); found != table.end()) {
    data = found->second;
    return true;
  }
  // The message uses the local `id`, as the shared number is cleared next.
  engine::LogError(gameObject().Name() + ": no entry " + std::to_string(id) + " to show");
  UserData::selectDetailNumber = 0;
  CloseAtOnce();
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
  ShowSprite(picture, atlas, prefix + std::to_string(data.id));
  return picture;
}

void DetailPopup::ShowSprite(engine::Image& image, const AtlasSprite& atlas,
                             const std::string& name) {
  // The sprite goes in first because the native size is taken from it.
  image.SetSprite(atlas.GetSprite(name));
  image.SetNativeSize();
}

namespace {

// Where a kind's records are, and how its page names its picture.
template <typename Setting, typename Record>
struct Page {
  const char* holder;  // the scene object with the table
  const std::map<int, Record>& (Setting::*records)() const;
  const char* image;   // the page's image
  const char* sprite;  // the picture's name, before the id
};

// The pointer argument is never read; its type alone picks the overload.
constexpr Page<SeedSetting, SeedSettingBase> PageOf(const SeedSetting*) {
  return {"SeedSetting", &SeedSetting::seedSettingData, "SeedImage", "Seed"};
}
constexpr Page<ItemSetting, ItemSettingBase> PageOf(const ItemSetting*) {
  return {"ItemSetting", &ItemSetting::itemSettingDeta, "ItemImage", "Item"};
}
constexpr Page<AnimalSetting, AnimalSettingBase> PageOf(const AnimalSetting*) {
  return {"AnimalSetting", &AnimalSetting::animalSettingDeta, "AnimalImage", "Animal"};
}
// Plant 15 becomes "D_Plant4_15", a name looked up in the plant atlas, not the object atlas.
constexpr Page<PlantSetting, PlantSettingBase> PageOf(const PlantSetting*) {
  return {"PlantSetting", &PlantSetting::plantSettingData, "PlantImage", "D_Plant4_"};
}

template <typename Setting>
constexpr auto kPage = PageOf(static_cast<const Setting*>(nullptr));

}  // namespace

template <typename Setting, typename Record>
engine::Routine DetailController<Setting, Record>::OnActiveLayout() {
  // On failure the popup is already closed, and `objectAS` and `picture` stay null. This
  // `co_return` is also what makes the function a coroutine.
  if (!Load(kPage<Setting>.holder, kPage<Setting>.records, setting, data)) co_return;
  objectAS = std::make_unique<AtlasSprite>("Images/ObjectTexture");
  // The atlas must exist by now: both versions of `Show` dereference `objectAS`.
  Show();
}

template <typename Setting, typename Record>
void DetailController<Setting, Record>::Show() {
  picture = &ShowEntry(data, kPage<Setting>.image, *objectAS, kPage<Setting>.sprite);
}

// Does not call the base version, which would look for the plant's picture in `objectAS`. The seed
// and animal pictures do come from there.
void DetailPlantController::Show() {
  plantAS = std::make_unique<AtlasSprite>("Images/D_PlantTexture");
  picture = &ShowEntry(data, kPage<PlantSetting>.image, *plantAS, kPage<PlantSetting>.sprite);
  seedIM = &Picture("SeedImage");
  ShowSprite(*seedIM, *objectAS, "Seed" + std::to_string(data.seedId));
  animalGO = &Object("Animal");
  animalAllGO = &Object("AnimalAll");
  animalIM = &Picture("AnimalImage");
  // An `animalId` of 0 stands for any animal. Exactly one of the two blocks is then active, and no
  // sprite "Animal0" is requested.
  const bool anyAnimal = data.animalId == 0;
  animalGO->SetActive(!anyAnimal);
  animalAllGO->SetActive(anyAnimal);
  if (!anyAnimal) ShowSprite(*animalIM, *objectAS, "Animal" + std::to_string(data.animalId));
}

// The member templates are defined in this source file, so each kind is instantiated here for
// other files to link against.
template class DetailController<SeedSetting, SeedSettingBase>;
template class DetailController<ItemSetting, ItemSettingBase>;
template class DetailController<AnimalSetting, AnimalSettingBase>;
template class DetailController<PlantSetting, PlantSettingBase>;

}  // namespace mirumoa
