#pragma once

#include <memory>
#include <optional>
#include <string>

#include "content/content_records.h"
#include "engine/scene/routine.h"
#include "engine/time/date_time.h"
#include "ui/atlas_sprite.h"
#include "ui/input_controller.h"
#include "ui/layout_controller.h"
#include "ui/object_controller.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace mirumoa {

class AdController;
class AdventureTimeController;
class AnimalAnimationController;
class AnimalSetting;
class CatAnimation;
class GrowPlantTimeController;
class ItemSetting;
class PlantSetting;
class PopupController;
class SeedSetting;
class TutorialController;

// The garden, the game's main screen: three screens side by side (the cat's corner, grow place
// 1, grow place 2), the coins, and the taps that open popups or other scenes. Popups never call
// the garden: they write keys and flags, and the garden's frame tick polls them in a fixed order
// and hands the work to the grow places, the cat's trip and the tutorial and video hooks.
class GameManager : public LayoutController, public ScreenMover {
 public:
  static constexpr int DEFAULT_COIN = 100;
  static constexpr int PLANT_MAX = kPlantCount;
  static constexpr int FINISH_ADVENTURE_TIME = 10800;
  // The scene-change debounce outlives the garden that set it; the next garden clears it.
  static inline bool isPushReload = false;

  GameManager();

  // References to the garden's other scripts, found by their objects' names at set-up.
  PopupController* popupController = nullptr;
  TutorialController* tutorialController = nullptr;
  AdventureTimeController* adventureTimeC = nullptr;
  GrowPlantTimeController* growPlantTime1C = nullptr;
  GrowPlantTimeController* growPlantTime2C = nullptr;
  AnimalAnimationController* animal1AC = nullptr;
  AnimalAnimationController* animal2AC = nullptr;
  CatAnimation* catA = nullptr;
  engine::Label* coinCountTM = nullptr;
  engine::Label* adventuerTimeTM = nullptr;
  engine::Label* growTime1TM = nullptr;
  engine::Label* growTime2TM = nullptr;
  engine::Label* placeNumberTM = nullptr;
  engine::Transform* moveTF = nullptr;
  SeedSetting* seedSetting = nullptr;
  AnimalSetting* animalSetting = nullptr;
  PlantSetting* plantSetting = nullptr;
  ItemSetting* itemSetting = nullptr;

  // One index of the three subtrees, under three names.
  ObjectIndex GO, gameGO, endingGO;
  AdController* adController = nullptr;
  std::unique_ptr<AtlasSprite> objectAS, plant1AS, plant2AS;
  engine::Image *shopIM = nullptr, *harvest1IM = nullptr, *harvest2IM = nullptr,
                *listItemIM = nullptr, *listPlantIM = nullptr, *menuIM = nullptr;
  engine::Button *birdET = nullptr, *catET = nullptr;
  bool isRead = false;

  SeedSettingBase seedData;
  AnimalSettingBase animalData;
  PlantSettingBase plantData;
  int seedNumber = 0;
  int plantNumber = 0;
  engine::DateTime growStart1DT, growStart2DT, adventureStartDT;
  float movePosition = 0;
  float pastTime = 0.7f;
  static constexpr float moveDistance = -720;

  engine::Routine OnActiveLayout() override;

  void LeftMoveScreen() override;
  void RightMoveScreen() override;

  void OnClickGrowPlace(int place);
  void OnClickShowGrowShortened(int place);
  void OnClickHarvest(int place);
  void OnClickCat();
  void OnClickAdventureReturn();
  void OnClickButtonListItem();
  void OnClickButtonListPlant();
  void OnClickButtonMenu();
  void OnClickButtonShop();
  void UpCoin();
  // Writes the first-run values once; "DefaultValue" records that they were written.
  static void DefaultValue();

  // Grow places.
  void GrowStart(int place);
  void PlantSetImage(int place);
  void GrowFinish(int place);
  void HarvestAnimation(int place);
  void ChangeCharacter(int place, const std::string& anim);
  void HideCharacter(int place);
  void ShowOpenAnimalPopup();
  // The plant a seed and animal give; also records that the pair was tried.
  int GrowPlantNumber(int _selectSeedNumber, int _selectAnimalNumber);

  // The cat's trip.
  void AdventureStartAnimation();
  void AdventureStart();
  void ShowAdventureStartObject();
  void AdventureFinishAnimation();
  void ShowAdventureFinishObject();
  void AdventureFinish();
  int GetSeedNumber(int _placeNumber, int _optionNumber);
  // The seed a trip to this destination with this food brings; 0 for a pair no trip makes.
  static int TripSeed(int destination, int food);
  void GetSeedCount();
  void GetGoldSeed();
  void GetFertilizerSeed();

  // Tutorial requests, the video reward, the review prompt and the ending.
  void TutorialGrowStart();
  void TutorialAdventureStart();
  void TutorialGetSeedAfter();
  void TutorialGrowFinish();
  void TutorialHarvestAnimation();
  void ShowTutorialStep34();
  void MovieFinishAction();
  void ShowReviewPopup();
  void StartEnding();
  void ShowEnding();

 protected:
  void Update() override;

 private:
  engine::GameObject* Object(const std::string& name) const;
  TutorialController* Tutorial();
  template <typename T>
  T* ComponentOf(const std::string& name) const;
  void SetShown(const std::string& name, bool shown) const;
  void SetText(engine::Label* label, const std::string& text) const;
  GrowPlantTimeController* Timer(int place) const;
  AnimalAnimationController* Animal(int place) const;
  engine::Label* GrowTimeText(int place) const;

  void FindSceneObjects();
  void SetUpCat();
  void SetUpPlace(int place);
  // Makes a stored growth readable, or empties the place; false when the place is empty.
  bool CheckStoredGrowth(int place);
  void ClearGrowth(int place) const;
  void StartPlaceTimer(int place, engine::DateTime start);
  void ShowPlaceState(int place);
  void HandleAdventureState();
  void PollPlace(int place);
  void TutorialRequests();
  void ChangeSceneByButton(const std::string& sceneName);
  bool SceneButtonRefused() const;
  void MoveScreen();
  void ShowPlaceNumber();
  void ShowNewPlaceArrow();
  void HideNewPlaceArrow();
  void DropCoins(int place);
  void ShowPlantPicture(int place, int plant, int step, const AtlasSprite* atlas);
  void ShowAnimalOn(int place, const std::string& skeletonName, const std::string& anim);
  std::string AdventureState() const;
  // The stored state, an unknown one read (and stored) as "Wait".
  std::string CheckedAdventureState() const;
  void Later(float seconds, void (GameManager::*step)(), bool realTime = false);
};

}  // namespace mirumoa
