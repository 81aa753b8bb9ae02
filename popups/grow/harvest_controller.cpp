/*
 * Fills the harvest popup from the plant number saved for the selected place, and turns a tap on
 * the harvest button into flags in the save. A number with no record in the plant table is logged,
 * and the set-up ends there with the layout untouched. Place-bound keys go through AtPlace, which
 * reads the selected place at the moment of the call. The button and the x both end in Hide, but
 * the x writes nothing.
 */
#include "popups/grow/harvest_controller.h"

#include "content/plant_setting.h"
#include "core/user_data.h"
#include "engine/device/log.h"
#include "engine/render/graphic.h"
#include "ui/sound.h"

namespace mirumoa {
namespace {

// Plant 15's picture sits off the others' centre.
constexpr int kOffCentrePlant = 15;
constexpr engine::Vec3 kOffCentrePosition{20, 150, 0};

key::Key AtPlace(const key::Family& family) {
  return family(UserData::selectPlaceNumber);
}

}  // namespace

HarvestController::HarvestController() {
  OnClick("OnClickButtonHarvest", [this] { OnClickButtonHarvest(); });
  OnClick("Hide", [this] {
    PlayTap();
    Hide();
  });
}

engine::Routine HarvestController::OnActiveLayout() {
  Host();
  plantAS = std::make_unique<AtlasSprite>("Images/D_PlantTexture");
  plantSetting = &SceneScript<PlantSetting>(gameObject(), "PlantSetting");
  plantIM = &Picture("PlantImage");
  plantGO = &Object("Plant");
  newGO = &Object("New");
  const int plant = UserData::GetInt(AtPlace(key::kGrowPlantNumber));
  if (!plantSetting->plantSettingData().count(plant)) {
    engine::LogError("harvest: place " + std::to_string(UserData::selectPlaceNumber) +
                     " holds no plant " + std::to_string(plant));
    co_return;
  }
  plantData = plantSetting->GetPlantData(plant);
  if (plant == kOffCentrePlant) plantGO->transform().SetLocalPosition(kOffCentrePosition);
  plantIM->SetSprite(plantAS->GetSprite("D_Plant4_" + std::to_string(plant)));
  // Has to follow SetSprite, since the native size is that of the picture just set.
  plantIM->SetNativeSize();
  SetText("PlantNumberText", "No." + plantData.name);
  SetText("DescriptionText", plantData.description);
  // The flag is read here and not set, so closing with the x keeps the NEW mark for the next
  // opening.
  if (!UserData::GetFlag(key::kOpenPlant(plant))) newGO->SetActive(true);
}

void HarvestController::OnClickButtonHarvest() {
  // A second tap before the popup is gone must not ask for a second harvest.
  if (harvested_ || UserData::GetFlag(AtPlace(key::kHearvest))) return;
  // Covers this popup even if the saved flag is cleared while it is closing; the saved flag covers
  // a popup opened anew.
  harvested_ = true;
  Sound::PlaySE("harvest", 1);
  UserData::SetFlag(AtPlace(key::kHearvest), true);
  UserData::SetFlag(AtPlace(key::kGrowCultivating), false);
  UserData::SetFlag(AtPlace(key::kGrowFinish), false);
  UserData::SetFlag(AtPlace(key::kUpdateGrowFinish), false);
  UserData::SetFlag(AtPlace(key::kUseCoinGrow), false);
  UserData::SetInt(AtPlace(key::kShortTime), 0);
  UserData::SetFlag(AtPlace(key::kShowAdGrow), false);
  UserData::showAdGrow1 = false;
  UserData::showAdGrow2 = false;
  Hide();
}

void HarvestController::Hide() {
  Close();
}

}  // namespace mirumoa
