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

// The place's own objects are named like its keys: "Grow1", "Harvest2".
std::string ObjectName(const char* name, int place) {
  return name + std::to_string(place);
}

constexpr const char* kGrowTimePrefix = "植物完成まで\n";

// The stages a stored growth can be in: none, just planted, sprout, growing, nearly, grown.
bool KnownPlantStep(int step) {
  return step == 0 || step == 10 || (step >= 1 && step <= 4);
}

// The keys that hold one growth, cleared together when it is harvested or found damaged.
constexpr std::initializer_list<key::Family> kGrowthInts = {
    key::kUseSeedNumber, key::kUseAnimalNumber, key::kGrowPlantNumber, key::kPlantStep,
    key::kShortTime};
// The hurries and the video asked for a growth: they belong to it alone.
constexpr std::initializer_list<key::Family> kFollowUpFlags = {
    key::kUseCoinGrow, key::kShowMovieGrowShortened, key::kShowAdGrow};
constexpr std::initializer_list<key::Family> kGrowthFlags = {
    key::kGrowCultivating,        key::kGrowFinish, key::kUpdateGrowFinish, key::kUseCoinGrow,
    key::kShowMovieGrowShortened, key::kShowAdGrow};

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
  UserData::SetFlag(key::kShowCheck(seed, animal), true);
  return scene.plantNumber;
}

int HarvestPay(const SeedSettingBase& seed) {
  // The first three seeds pay their hourly price once; the others by the hours they grow.
  if (seed.id > 3) return ((seed.growTime * 100) / 3600 * seed.hourlyPrice) / 100;
  return seed.hourlyPrice;
}

GrowPlace::GrowPlace(GardenScene& scene, CollectionMilestones& collection, int place)
    : scene_(scene), collection_(collection), place_(place) {}

key::Key GrowPlace::Key(const key::Family& family) const {
  return family(place_);
}

void GrowPlace::SetUp() {
  // A request or a harvest whose garden tick never ran (the game closed in between) is finished
  // now, as the tick would have; otherwise the seed it took, or the harvest, would be lost. These
  // hand-over states are valid: a pending harvest has already had its flags cleared by the popup.
  const std::string where = "garden: place " + std::to_string(place_) + ": ";
  if (UserData::GetFlag(Key(key::kGrowStart))) {
    UserData::SetFlag(Key(key::kGrowStart), false);
    if (UserData::GetInt(Key(key::kGrowPlantNumber)) == 0 &&
        UserData::GetInt(Key(key::kUseSeedNumber)) != 0) {
      engine::Log(where + "starting the growth requested earlier");
      GrowStart();
    }
  }
  if (UserData::GetFlag(Key(key::kHearvest))) {
    UserData::SetFlag(Key(key::kHearvest), false);
    if (UserData::GetInt(Key(key::kGrowPlantNumber)) != 0) {
      engine::Log(where + "finishing the harvest begun earlier");
      if (CheckStoredPlant()) HarvestAnimation();
    }
  }
  Show();
}

void GrowPlace::Show() {
  if (UserData::GetInt(Key(key::kGrowPlantNumber)) == 0) FreeStrayGrowthKeys();
  if (!CheckStoredGrowth()) {
    ShowState();
    return;
  }
  const std::string where = "garden: place " + std::to_string(place_) + ": ";
  scene_.seedData =
      scene_.seedSetting
          ? scene_.seedSetting->GetSeedData(UserData::GetInt(Key(key::kUseSeedNumber)))
          : SeedSettingBase{};
  if (!UserData::GetFlag(Key(key::kGrowFinish))) {
    std::optional<engine::DateTime> start = UserData::GetTime(Key(key::kGrowStartDT));
    if (!start) {
      engine::LogError(where + "the growth has no start time; it is counted from now");
      start = LocalNow();
      UserData::SetTime(Key(key::kGrowStartDT), *start);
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

bool GrowPlace::CheckStoredPlant() {
  const int plant = UserData::GetInt(Key(key::kGrowPlantNumber));
  if (plant == 0 || !scene_.plantSetting) return false;
  const std::string where = "garden: place " + std::to_string(place_) + ": ";
  const int seed = UserData::GetInt(Key(key::kUseSeedNumber));
  const int animal = UserData::GetInt(Key(key::kUseAnimalNumber));
  if (plant >= 1 && plant <= kPlantCount) {
    // The plant was decided when the growth started; seed and animal must agree with it, or
    // the payment and the grow time would be another plant's.
    const PlantSettingBase record = scene_.plantSetting->GetPlantData(plant);
    if (seed != record.seedId) {
      engine::LogError(where + "seed " + std::to_string(seed) + " does not grow plant " +
                       std::to_string(plant) + "; it is seed " + std::to_string(record.seedId));
      UserData::SetInt(Key(key::kUseSeedNumber), record.seedId);
    }
    const bool animalFits =
        record.animalId == 0 ? animal >= 1 && animal <= kAnimalCount : animal == record.animalId;
    if (!animalFits) {
      const int fixed = record.animalId == 0 ? 1 : record.animalId;
      engine::LogError(where + "animal " + std::to_string(animal) + " does not raise plant " +
                       std::to_string(plant) + "; it is animal " + std::to_string(fixed));
      UserData::SetInt(Key(key::kUseAnimalNumber), fixed);
    }
  } else if (std::optional<int> outcome = PlantOutcome(*scene_.plantSetting, seed, animal)) {
    engine::LogError(where + "plant " + std::to_string(plant) + " does not exist; seed " +
                     std::to_string(seed) + " with animal " + std::to_string(animal) +
                     " grows plant " + std::to_string(*outcome));
    UserData::SetInt(Key(key::kGrowPlantNumber), *outcome);
  } else {
    engine::LogError(where + "plant " + std::to_string(plant) + ", seed " + std::to_string(seed) +
                     " and animal " + std::to_string(animal) +
                     " make no growth; the place is emptied");
    ClearGrowth();
    return false;
  }
  return true;
}

bool GrowPlace::CheckStoredGrowth() {
  if (!CheckStoredPlant()) return false;
  const std::string where = "garden: place " + std::to_string(place_) + ": ";
  const int step = UserData::GetInt(Key(key::kPlantStep));
  const bool finished = UserData::GetFlag(Key(key::kGrowFinish));
  if (!KnownPlantStep(step) || (finished && step != 4)) {
    engine::LogError(where + "stage " + std::to_string(step) + " is not one a growth has");
    UserData::SetInt(Key(key::kPlantStep), finished ? 4 : 10);
  } else if (!finished && step == 4) {
    // The timer stops at stage 4, so without the flag the growth would wait for ever.
    engine::LogError(where + "grown but not finished; it is finished now");
    UserData::SetFlag(Key(key::kGrowFinish), true);
  }
  if (!UserData::GetFlag(Key(key::kGrowCultivating))) {
    engine::LogError(where + "a growth that was not marked as growing");
    UserData::SetFlag(Key(key::kGrowCultivating), true);
  }
  return true;
}

void GrowPlace::ClearGrowth() const {
  for (const key::Family& family : kGrowthInts) UserData::SetInt(Key(family), 0);
  ClearFlags(kGrowthFlags);
}

void GrowPlace::ClearFlags(std::initializer_list<key::Family> families) const {
  for (const key::Family& family : families)
    if (UserData::GetFlag(Key(family))) UserData::SetFlag(Key(family), false);
}

void GrowPlace::FreeStrayGrowthKeys() {
  bool stray =
      UserData::GetInt(Key(key::kPlantStep)) != 0 || UserData::GetInt(Key(key::kShortTime)) != 0;
  for (const key::Family& family : kGrowthFlags) stray |= UserData::GetFlag(Key(family));
  if (!stray) return;
  // Growing, grown or hurried with no plant: a Harvest or Start here would act on nothing.
  engine::LogError("garden: place " + std::to_string(place_) +
                   ": keys of a growth without its plant; the place is freed");
  ClearGrowth();
}

void GrowPlace::DropStaleFollowUp() const {
  // A video asked for in a growth's last seconds pays after the growth is over; it belongs to
  // that growth alone. It waits while a video is on screen, which may be its own.
  if (UserData::isRewardedAd || !UserData::GetFlag(Key(key::kShowMovieGrowShortened))) return;
  if (StoredPhase() == Phase::kGrowing) return;
  UserData::SetFlag(Key(key::kShowMovieGrowShortened), false);
}

GrowPlace::Phase GrowPlace::StoredPhase() const {
  if (UserData::GetInt(Key(key::kGrowPlantNumber)) == 0) return Phase::kEmpty;
  return UserData::GetFlag(Key(key::kGrowFinish)) ? Phase::kGrown : Phase::kGrowing;
}

void GrowPlace::StartTimer(engine::DateTime start) {
  (place_ == 2 ? scene_.growStart2DT : scene_.growStart1DT) = start;
  int seconds = UserData::GetInt(Key(key::kGrowSeconds));
  // 0 is a short seed with fertilizer, ready at once; only a negative length is damage.
  if (seconds < 0) {
    engine::LogError("garden: place " + std::to_string(place_) + ": growth length " +
                     std::to_string(seconds) + " is the seed's grow time instead");
    seconds = scene_.seedData.growTime;
    UserData::SetInt(Key(key::kGrowSeconds), seconds);
  }
  if (GrowPlantTimeController* timer = scene_.Timer(place_)) {
    timer->Init(start, scene_.seedData.growTime, seconds);
    timer->readWait = true;
  }
}

void GrowPlace::ShowState() {
  const bool growing = UserData::GetInt(Key(key::kGrowPlantNumber)) != 0;
  const bool grown = growing && UserData::GetFlag(Key(key::kGrowFinish));
  scene_.SetShown(ObjectName("Grow", place_), !growing);
  scene_.SetShown(ObjectName("PlantFukidashi", place_), growing && !grown);
  scene_.SetShown(ObjectName("Harvest", place_), grown);
  shown_ = !growing ? Phase::kEmpty : grown ? Phase::kGrown : Phase::kGrowing;
  if (!growing) {
    scene_.SetShown(ObjectName("Plant", place_), false);
    HideCharacter();
  }
}

void GrowPlace::Poll() {
  DropStaleFollowUp();
  // Keys that moved under the garden's picture (a popup left open on a place whose growth
  // changed, a save edited while the game ran) are shown as they are; a hand-over in flight is
  // the poll's own to finish.
  if (shown_ != Phase::kUnknown && !UserData::GetFlag(Key(key::kGrowStart)) &&
      !UserData::GetFlag(Key(key::kHearvest)) && StoredPhase() != shown_) {
    engine::Log("garden: place " + std::to_string(place_) + " is shown again as its save holds it");
    Show();
  }
  if (!UserData::GetFlag(Key(key::kGrowCultivating))) return;
  if (!UserData::GetFlag(Key(key::kGrowFinish))) {
    if (GrowPlantTimeController* timer = scene_.Timer(place_))
      scene_.SetText(scene_.GrowTimeText(place_),
                     kGrowTimePrefix + timer->GetRestRecoveryTimeLabel());
    PlantSetImage();
  } else if (!UserData::GetFlag(Key(key::kUpdateGrowFinish))) {
    UserData::SetFlag(Key(key::kUpdateGrowFinish), true);
    GrowFinish();
    scene_.UpCoin();
  }
}

void GrowPlace::GrowStart() {
  if (!scene_.seedSetting) return;
  scene_.seedData = scene_.seedSetting->GetSeedData(UserData::GetInt(Key(key::kUseSeedNumber)));
  // A new growth starts with nothing of the last one: no hurry, no video, no shortening.
  ClearFlags(kFollowUpFlags);
  if (UserData::GetInt(Key(key::kShortTime)) != 0) UserData::SetInt(Key(key::kShortTime), 0);
  const engine::DateTime now = LocalNow();
  UserData::SetTime(Key(key::kGrowStartDT), now);
  StartTimer(UserData::GetTime(Key(key::kGrowStartDT)).value_or(now));
  if (UserData::GetInt(Key(key::kGrowPlantNumber)) == 0) {
    UserData::SetInt(Key(key::kGrowPlantNumber),
                     DecideGrowPlant(scene_, UserData::GetInt(Key(key::kUseSeedNumber)),
                                     UserData::GetInt(Key(key::kUseAnimalNumber))));
  }
  UserData::SetFlag(Key(key::kGrowCultivating), true);
  scene_.SetShown(ObjectName("PlantFukidashi", place_), true);
  scene_.SetShown(ObjectName("Grow", place_), false);
  shown_ = Phase::kGrowing;
  ChangeCharacter("Grow");
}

void GrowPlace::PlantSetImage() {
  const int plant = UserData::GetInt(Key(key::kGrowPlantNumber));
  if (plant < 1 || plant > kPlantCount || !scene_.plantSetting) return;
  const int step = UserData::GetInt(Key(key::kPlantStep));
  if (step == 0) return;
  if (step == 10) {
    scene_.SetShown(ObjectName("Plant", place_), false);
    return;
  }
  if (step < 1 || step > 4) return;
  // The grown pictures of the later plants are in the second atlas.
  scene_.ShowPlantPicture(
      place_, plant, step,
      (plant >= 50 && step == 4) ? scene_.plant2AS.get() : scene_.plant1AS.get());
}

void GrowPlace::GrowFinish() {
  scene_.SetShown(ObjectName("Harvest", place_), true);
  scene_.SetShown(ObjectName("PlantFukidashi", place_), false);
  shown_ = Phase::kGrown;
  PlantSetImage();
  ChangeCharacter("Happy");
}

void GrowPlace::HarvestAnimation() {
  if (!scene_.seedSetting || UserData::GetInt(Key(key::kGrowPlantNumber)) == 0) {
    engine::LogError("garden: place " + std::to_string(place_) + " has nothing to harvest");
    return;
  }
  scene_.seedData = scene_.seedSetting->GetSeedData(UserData::GetInt(Key(key::kUseSeedNumber)));
  collection_.PlantHarvested(UserData::GetInt(Key(key::kGrowPlantNumber)));
  scene_.DropCoins(place_);
  const int pay = HarvestPay(scene_.seedData);
  HideCharacter();
  scene_.SetShown(ObjectName("Plant", place_), false);
  scene_.SetShown(ObjectName("Harvest", place_), false);
  scene_.SetShown(ObjectName("Grow", place_), true);
  shown_ = Phase::kEmpty;
  // Every key of the growth, also those the popup clears: a harvest finished at set-up, or one
  // of an older save, leaves no flag behind to act on the next growth.
  ClearGrowth();
  UserData::SetInt(key::kCoin, UserData::GetInt(key::kCoin) + pay);
  scene_.Later(1.0f, [&scene = scene_] { scene.UpCoin(); });
}

void GrowPlace::ChangeCharacter(const std::string& anim) {
  AnimalAnimationController* display = scene_.Animal(place_);
  if (!display || !scene_.animalSetting) return;
  const int animal = UserData::GetInt(Key(key::kUseAnimalNumber));
  if (animal < 1 || animal > kAnimalCount) return;
  scene_.animalData = scene_.animalSetting->GetAnimalData(animal);
  scene_.ShowAnimalOn(place_, scene_.animalData.skeletonName, anim);
}

void GrowPlace::HideCharacter() {
  if (AnimalAnimationController* display = scene_.Animal(place_)) display->HideAnimal();
}

}  // namespace mirumoa
