#pragma once

#include <memory>

#include "content/content_records.h"
#include "ui/atlas_sprite.h"
#include "ui/popup_base.h"

namespace mirumoa {

class PlantSetting;

// "Popup_Harvest": the finished plant of the selected place, marked NEW when it is about to
// enter the collection. Harvest resets the growth's flags and raises "Hearvest" + place; the
// garden's tick then records the plant, pays and flies the coins. x leaves the plant waiting.
class HarvestController : public PopupBase {
 public:
  HarvestController();

  std::unique_ptr<AtlasSprite> plantAS;
  PlantSetting* plantSetting = nullptr;
  PlantSettingBase plantData;
  engine::Image* plantIM = nullptr;
  engine::GameObject* plantGO = nullptr;
  engine::GameObject* newGO = nullptr;

  engine::Routine OnActiveLayout() override;
  void OnClickButtonHarvest();
  void Hide();

 private:
  bool harvested_ = false;
};

}  // namespace mirumoa
