#include "garden/grow_place.h"

#include <optional>

#include "content/animal_setting.h"
#include "content/plant_setting.h"
#include "content/seed_setting.h"
#include "core/recovery_time.h"
#include "core/user_data.h"
#include "engine/device/log.h"
#include "engine/render/graphic.h"
#include "garden/animal_animation_controller.h"
#include "garden/collection_milestones.h"
#include "garden/garden_scene.h"
#include "garden/grow_plant_time_controller.h"
#include "garden/plant_outcome.h"

namespace mirumoa {
namespace {

constexpr const char* kGrowTimePrefix = "植物完成まで\n";

// The stages a stored growth can be in: none, just planted, sprout, growing, nearly, grown.
bool KnownPlantStep(int step) {
  return step == 0 || step == 10 || (step >= 1 && step <= 4);
}

}  // namespace

int DecideGrowPlant(GardenScene& scene, int seed, int animal) {
  std::optional<int> outcome =
      scene.plantSetting ? PlantOutcome(*scene.plantSetting, seed, animal) : std::nullopt;
  if (!outcome) {
    // The pickers never offer such a pair; a growth of it would have no plant to show or pay.
    engine::LogError("garden: seed " + std::to_string(seed) + " with animal " +
                     std::to_string(animal) + " grows no plant");
    return scene.plantNumber = 0;
  }
  scene.plantNumber = *outcome;
  UserData::SetFlag("ShowCheck_" + std::to_string(seed) + "_" + std::to_string(animal), true);
  return scene.plantNumber;
}

int HarvestPay(const SeedSettingBase& seed) {
  // The first three seeds pay their hourly price once; the others by the hours they grow.
  if (seed.id > 3) return ((seed.growTime * 100) / 3600 * seed.hourlyPrice) / 100;
  return seed.hourlyPrice;
}

GrowPlace::GrowPlace(GardenScene& scene, CollectionMilestones& collection, int place)
    : scene_(scene), collection_(collection), place_(place) {}

std::string GrowPlace::Key(const char* family) const {
  return NumberedKey(family, place_);
}

void GrowPlace::SetUp() {
  // A request or a harvest whose garden tick never ran (the game closed in between) is finished
  // now, as the tick would have; otherwise the seed it took, or the harvest, would be lost.
  const std::string where = "garden: place " + std::to_string(place_) + ": ";
  if (UserData::GetFlag(Key("GrowStart"))) {
    UserData::SetFlag(Key("GrowStart"), false);
    if (UserData::GetInt(Key("GrowPlantNumber")) == 0 &&
        UserData::GetInt(Key("UseSeedNumber")) != 0) {
      engine::Log(where + "starting the growth requested earlier");
      GrowStart();
    }
  }
  if (UserData::GetFlag(Key("Hearvest"))) {
    UserData::SetFlag(Key("Hearvest"), false);
    if (UserData::GetInt(Key("GrowPlantNumber")) != 0) {
      engine::Log(where + "finishing the harvest begun earlier");
      if (CheckStoredGrowth()) HarvestAnimation();
    }
  }
  if (!CheckStoredGrowth()) {
    ShowState();
    return;
  }
  scene_.seedData = scene_.seedSetting
                        ? scene_.seedSetting->GetSeedData(UserData::GetInt(Key("UseSeedNumber")))
                        : SeedSettingBase{};
  if (!UserData::GetFlag(Key("GrowFinish"))) {
    std::optional<engine::DateTime> start = UserData::GetTime(Key("GrowStartDT"));
    if (!start) {
      engine::LogError(where + "the growth has no start time; it is counted from now");
      start = LocalNow();
      UserData::SetTime(Key("GrowStartDT"), *start);
    }
    StartTimer(*start);
    ShowState();
    ChangeCharacter("Grow");
  } else {
    ShowState();
    ChangeCharacter("Happy");
  }
  PlantSetImage();
}

bool GrowPlace::CheckStoredGrowth() {
  const int plant = UserData::GetInt(Key("GrowPlantNumber"));
  if (plant == 0 || !scene_.plantSetting) return false;
  const std::string where = "garden: place " + std::to_string(place_) + ": ";
  const int seed = UserData::GetInt(Key("UseSeedNumber"));
  const int animal = UserData::GetInt(Key("UseAnimalNumber"));
  if (plant >= 1 && plant <= kPlantCount) {
    // The plant was decided when the growth started; seed and animal must agree with it, or
    // the payment and the grow time would be another plant's.
    const PlantSettingBase record = scene_.plantSetting->GetPlantData(plant);
    if (seed != record.seedId) {
      engine::LogError(where + "seed " + std::to_string(seed) + " does not grow plant " +
                       std::to_string(plant) + "; it is seed " + std::to_string(record.seedId));
      UserData::SetInt(Key("UseSeedNumber"), record.seedId);
    }
    const bool animalFits =
        record.animalId == 0 ? animal >= 1 && animal <= kAnimalCount : animal == record.animalId;
    if (!animalFits) {
      const int fixed = record.animalId == 0 ? 1 : record.animalId;
      engine::LogError(where + "animal " + std::to_string(animal) + " does not raise plant " +
                       std::to_string(plant) + "; it is animal " + std::to_string(fixed));
      UserData::SetInt(Key("UseAnimalNumber"), fixed);
    }
  } else if (std::optional<int> outcome = PlantOutcome(*scene_.plantSetting, seed, animal)) {
    engine::LogError(where + "plant " + std::to_string(plant) + " does not exist; seed " +
                     std::to_string(seed) + " with animal " + std::to_string(animal) +
                     " grows plant " + std::to_string(*outcome));
    UserData::SetInt(Key("GrowPlantNumber"), *outcome);
  } else {
    engine::LogError(where + "plant " + std::to_string(plant) + ", seed " + std::to_string(seed) +
                     " and animal " + std::to_string(animal) +
                     " make no growth; the place is emptied");
    ClearGrowth();
    return false;
  }
  const int step = UserData::GetInt(Key("PlantStep"));
  const bool finished = UserData::GetFlag(Key("GrowFinish"));
  if (!KnownPlantStep(step) || (finished && step != 4)) {
    engine::LogError(where + "stage " + std::to_string(step) + " is not one a growth has");
    UserData::SetInt(Key("PlantStep"), finished ? 4 : 10);
  } else if (!finished && step == 4) {
    // The timer stops at stage 4, so without the flag the growth would wait for ever.
    engine::LogError(where + "grown but not finished; it is finished now");
    UserData::SetFlag(Key("GrowFinish"), true);
  }
  if (!UserData::GetFlag(Key("GrowCultivating"))) {
    engine::LogError(where + "a growth that was not marked as growing");
    UserData::SetFlag(Key("GrowCultivating"), true);
  }
  return true;
}

void GrowPlace::ClearGrowth() const {
  for (const char* family :
       {"UseSeedNumber", "UseAnimalNumber", "GrowPlantNumber", "PlantStep", "ShortTime"})
    UserData::SetInt(Key(family), 0);
  for (const char* family : {"GrowCultivating", "GrowFinish", "UpdateGrowFinish", "UseCoinGrow",
                             "ShowMovieGrowShortened"})
    UserData::SetFlag(Key(family), false);
}

void GrowPlace::StartTimer(engine::DateTime start) {
  (place_ == 2 ? scene_.growStart2DT : scene_.growStart1DT) = start;
  int seconds = UserData::GetInt(Key("GrowSeconds"));
  // 0 is a short seed with fertilizer, ready at once; only a negative length is damage.
  if (seconds < 0) {
    engine::LogError("garden: place " + std::to_string(place_) + ": growth length " +
                     std::to_string(seconds) + " is the seed's grow time instead");
    seconds = scene_.seedData.growTime;
    UserData::SetInt(Key("GrowSeconds"), seconds);
  }
  if (GrowPlantTimeController* timer = scene_.Timer(place_)) {
    timer->Init(start, scene_.seedData.growTime, seconds);
    timer->readWait = true;
  }
}

void GrowPlace::ShowState() {
  const bool growing = UserData::GetInt(Key("GrowPlantNumber")) != 0;
  const bool grown = growing && UserData::GetFlag(Key("GrowFinish"));
  scene_.SetShown(Key("Grow"), !growing);
  scene_.SetShown(Key("PlantFukidashi"), growing && !grown);
  scene_.SetShown(Key("Harvest"), grown);
  if (!growing) {
    scene_.SetShown(Key("Plant"), false);
    HideCharacter();
  }
}

void GrowPlace::Poll() {
  if (!UserData::GetFlag(Key("GrowCultivating"))) return;
  if (!UserData::GetFlag(Key("GrowFinish"))) {
    if (GrowPlantTimeController* timer = scene_.Timer(place_))
      scene_.SetText(scene_.GrowTimeText(place_),
                     kGrowTimePrefix + timer->GetRestRecoveryTimeLabel());
    PlantSetImage();
  } else if (!UserData::GetFlag(Key("UpdateGrowFinish"))) {
    UserData::SetFlag(Key("UpdateGrowFinish"), true);
    GrowFinish();
    scene_.UpCoin();
  }
}

void GrowPlace::GrowStart() {
  if (!scene_.seedSetting) return;
  scene_.seedData = scene_.seedSetting->GetSeedData(UserData::GetInt(Key("UseSeedNumber")));
  const engine::DateTime now = LocalNow();
  UserData::SetTime(Key("GrowStartDT"), now);
  StartTimer(UserData::GetTime(Key("GrowStartDT")).value_or(now));
  if (UserData::GetInt(Key("GrowPlantNumber")) == 0) {
    UserData::SetInt(Key("GrowPlantNumber"),
                     DecideGrowPlant(scene_, UserData::GetInt(Key("UseSeedNumber")),
                                     UserData::GetInt(Key("UseAnimalNumber"))));
  }
  UserData::SetFlag(Key("GrowCultivating"), true);
  scene_.SetShown(Key("PlantFukidashi"), true);
  scene_.SetShown(Key("Grow"), false);
  ChangeCharacter("Grow");
}

void GrowPlace::PlantSetImage() {
  const int plant = UserData::GetInt(Key("GrowPlantNumber"));
  if (plant < 1 || plant > kPlantCount || !scene_.plantSetting) return;
  const int step = UserData::GetInt(Key("PlantStep"));
  if (step == 0) return;
  if (step == 10) {
    scene_.SetShown(Key("Plant"), false);
    return;
  }
  if (step < 1 || step > 4) return;
  // The grown pictures of the later plants are in the second atlas.
  scene_.ShowPlantPicture(
      place_, plant, step,
      (plant >= 50 && step == 4) ? scene_.plant2AS.get() : scene_.plant1AS.get());
}

void GrowPlace::GrowFinish() {
  scene_.SetShown(Key("Harvest"), true);
  scene_.SetShown(Key("PlantFukidashi"), false);
  PlantSetImage();
  ChangeCharacter("Happy");
}

void GrowPlace::HarvestAnimation() {
  if (!scene_.seedSetting || UserData::GetInt(Key("GrowPlantNumber")) == 0) {
    engine::LogError("garden: place " + std::to_string(place_) + " has nothing to harvest");
    return;
  }
  scene_.seedData = scene_.seedSetting->GetSeedData(UserData::GetInt(Key("UseSeedNumber")));
  collection_.PlantHarvested(UserData::GetInt(Key("GrowPlantNumber")));
  scene_.DropCoins(place_);
  const int pay = HarvestPay(scene_.seedData);
  HideCharacter();
  scene_.SetShown(Key("Plant"), false);
  scene_.SetShown(Key("Harvest"), false);
  scene_.SetShown(Key("Grow"), true);
  for (const char* family : {"UseSeedNumber", "UseAnimalNumber", "GrowPlantNumber", "PlantStep"})
    UserData::SetInt(Key(family), 0);
  UserData::SetInt("Coin", UserData::GetInt("Coin") + pay);
  scene_.Later(1.0f, [&scene = scene_] { scene.UpCoin(); });
}

void GrowPlace::ChangeCharacter(const std::string& anim) {
  AnimalAnimationController* display = scene_.Animal(place_);
  if (!display || !scene_.animalSetting) return;
  const int animal = UserData::GetInt(Key("UseAnimalNumber"));
  if (animal < 1 || animal > kAnimalCount) return;
  scene_.animalData = scene_.animalSetting->GetAnimalData(animal);
  scene_.ShowAnimalOn(place_, scene_.animalData.skeletonName, anim);
}

void GrowPlace::HideCharacter() {
  if (AnimalAnimationController* display = scene_.Animal(place_)) display->HideAnimal();
}

}  // namespace mirumoa
