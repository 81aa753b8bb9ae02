#pragma once

#include <memory>

#include "content/content_records.h"
#include "ui/atlas_sprite.h"
#include "ui/popup_base.h"

namespace mirumoa {

class SeedSetting;

// "Popup_AdventureFinish": what the cat brought home (the garden decided it as the cat was
// tapped). Collecting books the seeds and extras, may announce a new animal, and ends the
// trip's bookkeeping; there is no other way out.
class AdventureFinishController : public PopupBase {
 public:
  AdventureFinishController();

  std::unique_ptr<AtlasSprite> atlasSprite;
  SeedSetting* seedSetting = nullptr;
  SeedSettingBase seedData;
  int getSeedNumber = 0;
  int animalNumber = 0;

  engine::Routine OnActiveLayout() override;
  void SetGridPosition();
  void SetImage();
  void GetAdventureReward();
  // The animal a seed brought home unlocks, or 0.
  int OpenAnimalNumber(int _getSeedNumber);
  void Hide();
};

// "Popup_OpenAnimal": a new animal joins the garden; showing it is what unlocks it.
class OpenAnimalController : public PopupBase {
 public:
  OpenAnimalController();

  std::unique_ptr<AtlasSprite> objectAS;
  AnimalSettingBase animalData;

  engine::Routine OnActiveLayout() override;
  void OnClickButtonOK();
  void OnClickButtonBatsu();
};

}  // namespace mirumoa
