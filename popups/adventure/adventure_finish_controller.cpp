/*
 * Shows what a trip brought, books it when the player collects, and announces a new animal if the
 * seed has one. OnActiveLayout loads the seed's record and lays out the pictures. The extras and
 * the seed count wait in UserData globals until GetAdventureReward adds them to the stored counts
 * and clears them. It passes a new animal on through UserData::openAnimalNumber, and
 * OpenAnimalController then sets the unlock flag.
 */
#include "popups/adventure/adventure_finish_controller.h"

#include <algorithm>
#include <array>
#include <utility>

#include "content/animal_setting.h"
#include "content/seed_setting.h"
#include "core/recovery_time.h"
#include "core/user_data.h"
#include "engine/device/log.h"
#include "engine/render/graphic.h"
#include "engine/scene/world.h"
#include "popups/grow/bird_controller.h"
#include "ui/popup_controller.h"
#include "ui/popup_names.h"

namespace mirumoa {
namespace {

// The seeds that bring a new animal home with them.
constexpr std::array<std::pair<int, int>, 12> kAnimalOfSeed = {{{3, 2},
                                                                {4, 3},
                                                                {5, 4},
                                                                {6, 5},
                                                                {7, 6},
                                                                {10, 7},
                                                                {11, 8},
                                                                {13, 9},
                                                                {14, 10},
                                                                {15, 11},
                                                                {18, 12},
                                                                {20, 13}}};
// The bird's first visit comes with the fourth trip's reward.
constexpr int kTripThatCallsTheBird = 4;

// A damaged count never pays out below nothing.
void AddToCount(const key::Key& key, int amount) {
  // The old value is raised to 0 first, so a stored -3 plus 1 gives 1.
  UserData::SetInt(key, std::max(UserData::GetInt(key), 0) + amount);
}

}  // namespace

AdventureFinishController::AdventureFinishController() {
  AddHandler("GetAdventureReward", [this](const std::string&) { GetAdventureReward(); });
}

engine::Routine AdventureFinishController::OnActiveLayout() {
  Host();
  atlasSprite = std::make_unique<AtlasSprite>("Images/ObjectTexture");
  getSeedNumber = UserData::GetInt(key::kGetSeedNumber);
  seedSetting = gameObject().world().FindScript<SeedSetting>("SeedSetting");
  if (!seedSetting) throw PopupError(gameObject().Name() + ": the scene has no SeedSetting");
  // A bad number is logged, not thrown, so the popup still opens and the trip can be ended.
  // seedData then keeps id 0, which SetImage and GetAdventureReward take as no seed.
  if (getSeedNumber >= 1 && getSeedNumber <= kSeedCount) {
    seedData = seedSetting->GetSeedData(getSeedNumber);
  } else {
    engine::LogError("AdventureFinish: the trip's seed " + std::to_string(getSeedNumber) +
                     " does not exist; it brings nothing");
  }
  // Needs atlasSprite and seedData to be ready, because it finishes by calling SetImage, which
  // uses both.
  SetGridPosition();
  co_await engine::NextFrame();
}

void AdventureFinishController::SetGridPosition() {
  SetShown("Seed", true);
  const bool gold = UserData::getGoldSeed, fertilizer = UserData::getFertilizer;
  engine::Transform& seed = Object("Seed").transform();
  // A lone seed sits in the centre, a pair at x -110 and 110. With both extras nothing is moved,
  // and the three keep the places their template gives them.
  if (!gold && !fertilizer) {
    seed.SetLocalPosition({0, 0, 0});
  } else if (gold && !fertilizer) {
    SetShown("SeedGold", true);
    seed.SetLocalPosition({-110, 0, 0});
    Object("SeedGold").transform().SetLocalPosition({110, 0, 0});
  } else if (fertilizer && !gold) {
    SetShown("Fertilizer", true);
    seed.SetLocalPosition({-110, 0, 0});
    Object("Fertilizer").transform().SetLocalPosition({110, 0, 0});
  } else {
    SetShown("SeedGold", true);
    SetShown("Fertilizer", true);
  }
  // Last, since it may hide the seed picture that was shown above.
  SetImage();
}

void AdventureFinishController::SetImage() {
  if (seedData.id == 0) {
    SetShown("Seed", false);
    return;
  }
  engine::Image& picture = Picture("SeedImage");
  picture.SetSprite(atlasSprite->GetSprite("Seed" + std::to_string(getSeedNumber)));
  picture.SetNativeSize();
  SetText("SeedText", seedData.name);
  if (UserData::getSeedCount == 2) SetShown("Count", true);
  // Showing the seed, not collecting it, records it as known, so the mark appears only the first
  // time.
  const key::Key open = key::kOpenSeed(getSeedNumber);
  if (!UserData::GetFlag(open)) {
    UserData::SetFlag(open, true);
    SetShown("New", true);
  }
  // The gold seed is booked as seed 2 and has a mark of its own.
  if (UserData::getGoldSeed && !UserData::GetFlag(key::kOpenSeed(2))) {
    UserData::SetFlag(key::kOpenSeed(2), true);
    SetShown("NewGold", true);
  }
}

// Reset first, so no earlier answer remains: seed 10 gives animal 7, while seed 8 is not in the
// table and gives 0.
int AdventureFinishController::OpenAnimalNumber(int _getSeedNumber) {
  animalNumber = 0;
  for (auto [seed, animal] : kAnimalOfSeed)
    if (seed == _getSeedNumber) animalNumber = animal;
  return animalNumber;
}

void AdventureFinishController::GetAdventureReward() {
  PlayTap();
  if (seedData.id != 0)
    AddToCount(key::kSeedCount(getSeedNumber), std::max(UserData::getSeedCount, 0));
  if (UserData::getGoldSeed) {
    AddToCount(key::kSeedCount(2), 1);
    UserData::getGoldSeed = false;
  }
  if (UserData::getFertilizer) {
    AddToCount(key::kFertilizerCount, 1);
    if (!UserData::GetFlag(key::kOpenItem(1))) UserData::SetFlag(key::kOpenItem(1), true);
    UserData::getFertilizer = false;
  }
  if (const int animal = OpenAnimalNumber(getSeedNumber)) {
    // Only an animal still locked is announced. Its number is set before Open because the popup
    // reads it during layout, and the unlock flag is left to that popup.
    if (!UserData::GetFlag(key::kOpenAnimal(animal))) {
      UserData::openAnimalNumber = animal;
      Open(popup::kOpenAnimal);
    }
  } else {
    Host().DelayFlag();
  }
  for (const key::Key& latch : {key::kUpdateAdventerReady, key::kUpdateAdventerFinish,
                                key::kUpdateAdventerGetReward, key::kUpdateAdventerWait})
    UserData::SetFlag(latch, false);
  UserData::SetInt(key::kGetSeedNumber, 0);
  // Must come after the booking above, which reads it; at 0, a repeated call would add no more of
  // the trip's seed.
  UserData::getSeedCount = 0;
  UserData::SetAdventureState(AdventureState::kGetReward);
  // The adventure timer ends a running trip when it finds this flag or the next one set, so both
  // must be down before the cat leaves again.
  UserData::SetFlag(key::kUseCoinAdventerReturn, false);
  UserData::SetFlag(key::kShowMovieAdventerReturn, false);
  UserData::SetFlag(key::kAdFinishAdventure, false);
  UserData::adFinishAdventure = false;
  // Equality keeps this to the fourth trip. One clock reading serves the stored time and the live
  // controller, so they agree; without a BirdController in the scene the time is still stored.
  if (UserData::GetInt(key::kGoAdventureCount) == kTripThatCallsTheBird) {
    const engine::DateTime now = LocalNow();
    UserData::SetTime(key::kBirdDT, now);
    if (auto* bird = gameObject().world().FindScript<BirdController>("BirdController"))
      bird->Init(now, 1);
  }
  Hide();
}

void AdventureFinishController::Hide() {
  UserData::stageNumber = 0;
  UserData::optionNumber = 0;
  Close();
}

OpenAnimalController::OpenAnimalController() {
  AddHandler("OnClickButtonOK", [this](const std::string&) { OnClickButtonOK(); });
  AddHandler("OnClickButtonBatsu", [this](const std::string&) { OnClickButtonBatsu(); });
}

engine::Routine OpenAnimalController::OnActiveLayout() {
  Host();
  objectAS = std::make_unique<AtlasSprite>("Images/ObjectTexture");
  auto* animals = gameObject().world().FindScript<AnimalSetting>("AnimalSetting");
  if (!animals) throw PopupError(gameObject().Name() + ": the scene has no AnimalSetting");
  const int id = UserData::openAnimalNumber;
  // Checked before the lookup, since the number comes from a global. Outside the range the popup
  // closes and returns before any unlock flag is written.
  if (id < 1 || id > kAnimalCount) {
    engine::LogError("OpenAnimal: no animal " + std::to_string(id) + " to announce");
    Close();
    co_return;
  }
  animalData = animals->GetAnimalData(id);
  engine::Image& picture = Picture("AnimalImage");
  picture.SetSprite(objectAS->GetSprite("Animal" + std::to_string(id)));
  picture.SetNativeSize();
  SetText("NameText", animalData.name);
  // From here on GetAdventureReward finds the animal unlocked and does not announce it again.
  UserData::SetFlag(key::kOpenAnimal(id), true);
  co_await engine::NextFrame();
}

void OpenAnimalController::OnClickButtonOK() {
  // Until the tutorial has ended a press does nothing, not even the tap sound, and the popup stays
  // open.
  if (!UserData::GetFlag(key::kTutorialEnd)) return;
  PlayTap();
  Close();
}

void OpenAnimalController::OnClickButtonBatsu() {
  // Goes through the OK handler so that the tutorial check holds for this button too.
  OnClickButtonOK();
}

}  // namespace mirumoa
