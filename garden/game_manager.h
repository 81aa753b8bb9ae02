#pragma once

#include <string>

#include "content/content_records.h"
#include "engine/scene/routine.h"
#include "garden/cat_trip.h"
#include "garden/collection_milestones.h"
#include "garden/garden_scene.h"
#include "garden/garden_scroll.h"
#include "garden/grow_place.h"
#include "garden/tutorial_garden_hooks.h"
#include "garden/video_follow_ups.h"
#include "ui/input_controller.h"
#include "ui/layout_controller.h"

namespace mirumoa {

// The garden, the game's main screen: three screens side by side (the cat's corner, grow place
// 1, grow place 2), the coins, and the taps that open popups or other scenes. Popups never call
// the garden: they write keys and flags, and the garden's frame tick (Update) polls them in a
// fixed order and hands the work to its roles: the two grow places, the cat's trip, the
// tutorial's hooks, the video follow-ups and the collection's milestones. The scene's objects
// they share are the GardenScene this derives from; the operations below are the roles' own,
// forwarded under the names the rest of the game knows.
class GameManager : public LayoutController, public ScreenMover, public GardenScene {
 public:
  static constexpr int DEFAULT_COIN = 100;
  static constexpr int PLANT_MAX = kPlantCount;
  static constexpr int FINISH_ADVENTURE_TIME = CatTrip::FINISH_ADVENTURE_TIME;
  static constexpr float moveDistance = GardenScroll::moveDistance;
  // The scene-change debounce outlives the garden that set it; the next garden clears it.
  static inline bool isPushReload = false;

  GameManager();

  bool isRead = false;
  float pastTime = 0.7f;

  engine::Routine OnActiveLayout() override;

  void LeftMoveScreen() override { scroll_.LeftMoveScreen(); }
  void RightMoveScreen() override { scroll_.RightMoveScreen(); }

  void OnClickGrowPlace(int place);
  void OnClickShowGrowShortened(int place);
  void OnClickHarvest(int place);
  void OnClickCat();
  void OnClickAdventureReturn();
  void OnClickButtonListItem();
  void OnClickButtonListPlant();
  void OnClickButtonMenu();
  void OnClickButtonShop();
  // Writes the first-run values once; "DefaultValue" records that they were written.
  static void DefaultValue();

  // Grow places.
  GrowPlace& Place(int place) { return place == 2 ? place2_ : place1_; }
  void GrowStart(int place) { Place(place).GrowStart(); }
  void PlantSetImage(int place) { Place(place).PlantSetImage(); }
  void GrowFinish(int place) { Place(place).GrowFinish(); }
  void HarvestAnimation(int place) { Place(place).HarvestAnimation(); }
  void ChangeCharacter(int place, const std::string& anim) { Place(place).ChangeCharacter(anim); }
  void HideCharacter(int place) { Place(place).HideCharacter(); }
  void ShowOpenAnimalPopup() { collection_.ShowOpenAnimalPopup(); }
  // The plant a seed and animal give; also records that the pair was tried.
  int GrowPlantNumber(int _selectSeedNumber, int _selectAnimalNumber) {
    return DecideGrowPlant(*this, _selectSeedNumber, _selectAnimalNumber);
  }

  // The cat's trip.
  CatTrip& Trip() { return trip_; }
  void AdventureStartAnimation() { trip_.AdventureStartAnimation(); }
  void AdventureStart() { trip_.AdventureStart(); }
  void ShowAdventureStartObject() { trip_.ShowAdventureStartObject(); }
  void AdventureFinishAnimation() { trip_.AdventureFinishAnimation(); }
  void ShowAdventureFinishObject() { trip_.ShowAdventureFinishObject(); }
  void AdventureFinish() { trip_.AdventureFinish(); }
  int GetSeedNumber(int _placeNumber, int _optionNumber) {
    return trip_.GetSeedNumber(_placeNumber, _optionNumber);
  }
  // The seed a trip to this destination with this food brings; 0 for a pair no trip makes.
  static int TripSeed(int destination, int food);
  void GetSeedCount() { trip_.GetSeedCount(); }
  void GetGoldSeed() { trip_.GetGoldSeed(); }
  void GetFertilizerSeed() { trip_.GetFertilizerSeed(); }

  // Tutorial requests, the video reward, the review prompt and the ending.
  void TutorialGrowStart() { tutorial_.TutorialGrowStart(); }
  void TutorialAdventureStart() { trip_.TutorialAdventureStart(); }
  void TutorialGetSeedAfter() { tutorial_.TutorialGetSeedAfter(); }
  void TutorialGrowFinish() { tutorial_.TutorialGrowFinish(); }
  void TutorialHarvestAnimation() { tutorial_.TutorialHarvestAnimation(); }
  void ShowTutorialStep34() { tutorial_.ShowTutorialStep34(); }
  void MovieFinishAction() { video_.MovieFinishAction(); }
  void ShowReviewPopup() { collection_.ShowReviewPopup(); }
  void StartEnding() { collection_.StartEnding(); }
  void ShowEnding() { collection_.ShowEnding(); }

 protected:
  void Update() override;

 private:
  // The selected place, when a popup has selected one.
  GrowPlace* SelectedPlace();
  // A tap that opens a popup, taken only when no popup is up and the tutorial is over.
  bool TapRefused() const;
  void ChangeSceneByButton(const std::string& sceneName);
  bool SceneButtonRefused() const;

  CollectionMilestones collection_{*this};
  GrowPlace place1_{*this, collection_, 1};
  GrowPlace place2_{*this, collection_, 2};
  CatTrip trip_{*this};
  TutorialGardenHooks tutorial_{*this, trip_, collection_};
  VideoFollowUps video_{*this};
  GardenScroll scroll_{*this};
};

}  // namespace mirumoa
