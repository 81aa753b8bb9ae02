/*
 * Plays the tutorial's staged growth, trip and harvest on the garden's own widgets. Other code
 * raises a static flag in UserData, and TutorialRequests turns each raised flag into one handler
 * call and then lowers it. The handlers share the scene's seedData and animalData, so the animal
 * chosen at the start of the growth is still there at its finish. Only the harvest handler writes
 * coins to the save, and it also schedules the next tutorial step.
 */
#include "garden/tutorial_garden_hooks.h"

#include "content/animal_setting.h"
#include "content/plant_setting.h"
#include "content/seed_setting.h"
#include "core/user_data.h"
#include "garden/animal_animation_controller.h"
#include "garden/cat_animation.h"
#include "garden/cat_trip.h"
#include "garden/collection_milestones.h"
#include "garden/garden_scene.h"
#include "screens/tutorial_controller.h"

namespace mirumoa {

void TutorialGardenHooks::TutorialRequests() {
  // In this order; each handled request is cleared.
  struct Request {
    bool* flag;
    void (*handle)(TutorialGardenHooks&);
  };
  // The flags are static members and the lambdas capture nothing, so one table can serve every
  // call; the hooks object is passed in. A handler that raises a flag of a later row gets it run
  // in the same pass, one of an earlier row in the next.
  static const Request requests[] = {
      {&UserData::tutorialGrowStart, [](TutorialGardenHooks& h) { h.TutorialGrowStart(); }},
      {&UserData::tutorialAdventureStart,
       [](TutorialGardenHooks& h) { h.trip_.AdventureStartAnimation(); }},
      {&UserData::tutorialAdventureFinish,
       [](TutorialGardenHooks& h) { h.trip_.AdventureFinishAnimation(); }},
      {&UserData::tutorialGetSeed, [](TutorialGardenHooks& h) { h.TutorialGetSeedAfter(); }},
      {&UserData::tutorialGrowFinish, [](TutorialGardenHooks& h) { h.TutorialGrowFinish(); }},
      {&UserData::tutorialHarvest, [](TutorialGardenHooks& h) { h.TutorialHarvestAnimation(); }},
  };
  for (const Request& r : requests) {
    if (!*r.flag) continue;
    // The flag falls after the handler, also when the handler returned early because a setting was
    // missing, so a request is not retried.
    r.handle(*this);
    *r.flag = false;
  }
}

void TutorialGardenHooks::TutorialGrowStart() {
  GardenScene& s = scene_;
  if (!s.seedSetting || !s.animalSetting || !s.plantSetting) return;
  s.seedData = s.seedSetting->GetSeedData(1);
  s.SetShown("PlantFukidashi1", true);
  // A fixed text: no timer runs behind the staged growth.
  s.SetText(s.growTime1TM, "植物完成まで\n0時間15分");
  s.SetShown("Grow1", false);
  s.animalData = s.animalSetting->GetAnimalData(1);
  s.ShowAnimalOn(1, s.animalData.skeletonName, "Grow");
  // The third argument is the stage, 1 here and 4 in TutorialGrowFinish, which give the sprites
  // Plant1_1 and Plant4_1.
  s.ShowPlantPicture(1, 1, 1, s.plant1AS.get());
}

void TutorialGardenHooks::TutorialGetSeedAfter() {
  scene_.SetShown("CatFukidashi", false);
  if (scene_.catA) scene_.catA->Wait();
  UserData::tutorialGetSeed = false;
  UserData::isAnimation = false;
}

void TutorialGardenHooks::TutorialGrowFinish() {
  GardenScene& s = scene_;
  if (!s.animalSetting || !s.plantSetting) return;
  s.SetShown("PlantFukidashi1", false);
  s.SetShown("Harvest1", true);
  // The animal of the staged growth, also when the garden was reloaded since it was shown.
  if (s.animalData.id == 0) s.animalData = s.animalSetting->GetAnimalData(1);
  s.ShowAnimalOn(1, s.animalData.skeletonName, "Happy");
  s.ShowPlantPicture(1, 1, 4, s.plant1AS.get());
}

void TutorialGardenHooks::TutorialHarvestAnimation() {
  GardenScene& s = scene_;
  if (!s.seedSetting) return;
  s.seedData = s.seedSetting->GetSeedData(1);
  if (collection_.RecordFound(1)) collection_.ShowOpenAnimalPopup();
  // Added to the stored coins, so 100 coins and a price of 10 make 110. The sum is saved before
  // UpCoin is called.
  const int coins = UserData::GetInt(key::kCoin) + s.seedData.hourlyPrice;
  if (AnimalAnimationController* display = s.Animal(1)) display->HideAnimal();
  s.SetShown("Plant1", false);
  s.SetShown("Harvest1", false);
  s.SetShown("Grow1", true);
  s.DropCoins(1);
  UserData::SetInt(key::kCoin, coins);
  s.UpCoin();
  // The callback holds this, so the hooks must still exist when it runs two seconds later.
  s.Later(2.0f, [this] { ShowTutorialStep34(); });
}

void TutorialGardenHooks::ShowTutorialStep34() {
  if (TutorialController* tutorial = scene_.Tutorial()) tutorial->ShowTutorial();
}

}  // namespace mirumoa
