#pragma once

#include <map>
#include <memory>

#include "content/content_records.h"
#include "engine/scene/routine.h"
#include "ui/atlas_sprite.h"
#include "ui/popup_base.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace mirumoa {

class AnimalSetting;
class ItemSetting;
class PlantSetting;
class SeedSetting;

// A read-only page of one collection entry, opened by a list row that put the record's id in
// `selectDetailNumber`: picture, name and description; closing is the only action, and it hands
// the screen back at once. An id the table does not hold (nothing but a damaged hand-over can
// bring one) opens nothing: the popup logs it and goes.
class DetailPopup : public PopupBase {
 public:
  engine::Label* nameTM = nullptr;
  engine::Label* descriptionTM = nullptr;

  // Bound to the popup's close button.
  void Hide();

 protected:
  DetailPopup();
  // The record `selectDetailNumber` names, from the table on the scene object `holder` (a
  // PopupError when the scene has none). An id the table lacks is logged and closes the popup
  // at once: then false.
  template <typename Setting, typename Records, typename Record>
  bool Load(const char* holder, const Records& (Setting::*records)() const, Setting*& setting,
            Record& data);
  // The texts every page shows and its picture, `prefix` + id from `atlas` at its own size, into
  // the image of that name.
  template <typename Record>
  engine::Image& ShowEntry(const Record& data, const char* image, const AtlasSprite& atlas,
                           const std::string& prefix);
  static void ShowSprite(engine::Image& image, const AtlasSprite& atlas, const std::string& name);
};

// The page of one kind of record: the table, on its scene object, and the record's picture from
// the object atlas (how each kind is found and drawn is in the source).
template <typename Setting, typename Record>
class DetailController : public DetailPopup {
 public:
  std::unique_ptr<AtlasSprite> objectAS;
  Setting* setting = nullptr;
  Record data;
  engine::Image* picture = nullptr;
  engine::Routine OnActiveLayout() override;

 protected:
  // The texts and the picture, once the record is found.
  virtual void Show();
};

using DetailSeedController = DetailController<SeedSetting, SeedSettingBase>;
using DetailItemController = DetailController<ItemSetting, ItemSettingBase>;
using DetailAnimalController = DetailController<AnimalSetting, AnimalSettingBase>;

// Also shows the seed the plant grows from, and the animal that raises it, or, for a plant any
// animal raises, the any-animal block instead. Its picture is a plant's, at its fifth stage.
// Unlike the list, the picture is never shifted.
class DetailPlantController : public DetailController<PlantSetting, PlantSettingBase> {
 public:
  std::unique_ptr<AtlasSprite> plantAS;
  engine::Image* seedIM = nullptr;
  engine::Image* animalIM = nullptr;
  engine::GameObject* animalGO = nullptr;
  engine::GameObject* animalAllGO = nullptr;

 protected:
  void Show() override;
};

}  // namespace mirumoa
