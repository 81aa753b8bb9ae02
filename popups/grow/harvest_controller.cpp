/*
 * Shows the plant grown on the selected place and, on harvest, clears that place's growth state
 * and requests the harvest through a saved flag. The layout reads the plant's number from the save
 * and fills picture and texts from its record; the button handler rewrites the keys and closes.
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

std::string Place(const char* family) {
  return NumberedKey(family, UserData::selectPlaceNumber);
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
  const int plant = UserData::GetInt(Place("GrowPlantNumber"));
  // A number without a record is logged and ends the layout here, before GetPlantData is asked for
  // it.
  if (!plantSetting->plantSettingData().count(plant)) {
    engine::LogError("harvest: place " + std::to_string(UserData::selectPlaceNumber) +
                     " holds no plant " + std::to_string(plant));
    co_return;
  }
  plantData = plantSetting->GetPlantData(plant);
  if (plant == kOffCentrePlant) plantGO->transform().SetLocalPosition(kOffCentrePosition);
  plantIM->SetSprite(plantAS->GetSprite("D_Plant4_" + std::to_string(plant)));
  plantIM->SetNativeSize();
  SetText("PlantNumberText", "No." + plantData.name);
  SetText("DescriptionText", plantData.description);
  // "OpenPlant" is keyed by plant and not by place, so a plant is new only if it was never
  // collected from either.
  if (!UserData::GetFlag(NumberedKey("OpenPlant", plant))) newGO->SetActive(true);
}

void HarvestController::OnClickButtonHarvest() {
  // A second tap before the popup is gone must not ask for a second harvest.
  if (harvested_ || UserData::GetFlag(Place("Hearvest"))) return;
  harvested_ = true;
  Sound::PlaySE("harvest", 1);
  // The spelling is part of the save key and must match its readers. "GrowPlantNumber" is not
  // cleared here, since the garden's tick still has to record that plant.
  UserData::SetFlag(Place("Hearvest"), true);
  UserData::SetFlag(Place("GrowCultivating"), false);
  UserData::SetFlag(Place("GrowFinish"), false);
  UserData::SetFlag(Place("UpdateGrowFinish"), false);
  UserData::SetFlag(Place("UseCoinGrow"), false);
  UserData::SetInt(Place("ShortTime"), 0);
  UserData::SetFlag(Place("ShowAdGrow"), false);
  UserData::showAdGrow1 = false;
  UserData::showAdGrow2 = false;
  Hide();
}

void HarvestController::Hide() {
  Close();
}

}  // namespace mirumoa
