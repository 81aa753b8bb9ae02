#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/content_records.h"
#include "engine/time/date_time.h"
#include "ui/atlas_sprite.h"
#include "ui/object_controller.h"

namespace engine {
class Button;
class Component;
class GameObject;
class Image;
class Label;
class Transform;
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

// What the garden's roles share: the scene's objects and scripts, found by name once at set-up,
// the records last looked up, and the few ways every role shows something. The grow places, the
// cat's trip and the hooks each hold this, never each other's objects.
class GardenScene {
 public:
  // `owner` is the garden's own script: its object owns the scheduled calls.
  explicit GardenScene(const engine::Component& owner) : owner_(owner) {}
  GardenScene(const GardenScene&) = delete;
  GardenScene& operator=(const GardenScene&) = delete;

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

  // The records last looked up, and the times last written.
  SeedSettingBase seedData;
  AnimalSettingBase animalData;
  PlantSettingBase plantData;
  int plantNumber = 0;
  engine::DateTime growStart1DT, growStart2DT, adventureStartDT;
  float movePosition = 0;

  // Indexes the three canvases and takes every reference above.
  void FindSceneObjects();

  engine::GameObject* Object(const std::string& name) const;
  // Looked up when needed: the tutorial removes itself once it is over.
  TutorialController* Tutorial();
  void SetShown(const std::string& name, bool shown) const;
  void SetText(engine::Label* label, const std::string& text) const;
  void UpCoin() const;

  // A grow place's timer, animal display and time text.
  GrowPlantTimeController* Timer(int place) const;
  AnimalAnimationController* Animal(int place) const;
  engine::Label* GrowTimeText(int place) const;

  void ShowPlantPicture(int place, int plant, int step, const AtlasSprite* atlas);
  void ShowAnimalOn(int place, const std::string& skeletonName, const std::string& anim) const;
  // The ten coins that fly from a harvested place to the counter.
  void DropCoins(int place) const;

  // Runs `step` after `seconds`, unless the garden is gone by then.
  void Later(float seconds, std::function<void()> step, bool realTime = false) const;

 private:
  template <typename T>
  T* ComponentOf(const std::string& name) const;

  const engine::Component& owner_;
};

}  // namespace mirumoa
