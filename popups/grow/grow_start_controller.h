#pragma once

#include <memory>
#include <string>

#include "content/content_records.h"
#include "ui/atlas_sprite.h"
#include "ui/popup_base.h"

namespace mirumoa {

class AnimalSetting;
class ItemSetting;
class SeedSetting;

// "Popup_GrowStart": prepares a growth on the selected grow place. A seed and an animal are
// required, fertilizer is optional; the popup shows the grow time that results and stores it.
// Start writes the choice into the save and raises "GrowStart" + place; the garden's tick
// starts the growth. The choice itself travels between this popup and its pickers only through
// the shared state, and this popup rebuilds itself from it each time it opens.
class GrowStartController : public PopupBase {
 public:
  static constexpr float DISCOUNT_TIME = 7200;

  GrowStartController();

  float growSeconds = 0;
  float growHours = 0;
  float growMinuits = 0;
  SeedSettingBase seedData;
  AnimalSettingBase animalData;
  ItemSettingBase itemData;
  SeedSetting* seedSetting = nullptr;
  AnimalSetting* animalSetting = nullptr;
  ItemSetting* itemSetting = nullptr;
  std::unique_ptr<AtlasSprite> objectAS;

  engine::GameObject *seedSelectGO = nullptr, *seedNoSelectGO = nullptr;
  engine::GameObject *animalSelectGO = nullptr, *animalNoSelectGO = nullptr;
  engine::GameObject *fertilizerSelectGO = nullptr, *fertilizerNoSelectGO = nullptr;
  engine::Image *seedIM = nullptr, *animalIM = nullptr, *fertilizerIM = nullptr;
  engine::Label *seedTM = nullptr, *animalTM = nullptr, *fertilizerTM = nullptr;
  engine::Image* fertilizerBaseIM = nullptr;
  engine::Image* buttonStartIM = nullptr;
  engine::Label* buttonStartTM = nullptr;
  engine::Label* growTimeTM = nullptr;

  engine::Routine OnActiveLayout() override;
  void SetData(const std::string& _object);
  void ChangeTime();
  void ChangeColor(const std::string& _color);
  void ChangeListColor(const std::string& _color);
  void OnClickList(const std::string& _object);
  void OnClickFertilizer();
  void OnClickButtonStart();
  void OnClickButtonBatsu();
  void Hide();

  // The grow time text of a seed: minutes alone for seed 1, else hours and minutes.
  static std::string GrowTimeText(int seedId, float seconds);
  // Whether the place already holds a growth (or one is on its way to the garden).
  static bool PlaceHoldsGrowth(int place);

 private:
  void FindParts();
  // A choice that names no record of the tables is forgotten.
  void DropUnknownChoices() const;
  void ShowSlot(bool chosen, engine::GameObject* select, engine::GameObject* noSelect,
                const char* object);
  bool started_ = false;
};

}  // namespace mirumoa
