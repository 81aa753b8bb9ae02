/*
 * Finds the garden's objects and scripts by name and gives the garden's roles common ways to show
 * them. FindSceneObjects has to run first: it fills the index that Object searches and the
 * pointers the other methods use. A missing object or script leaves a null pointer, which the
 * display helpers check before they touch it. The records last looked up are shared by both grow
 * places, so a lookup for one place replaces what the other left.
 */
#include "garden/garden_scene.h"

#include "content/animal_setting.h"
#include "content/item_setting.h"
#include "content/plant_setting.h"
#include "content/seed_setting.h"
#include "core/user_data.h"
#include "engine/device/log.h"
#include "engine/input/button.h"
#include "engine/render/graphic.h"
#include "engine/scene/component.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"
#include "garden/adventure_time_controller.h"
#include "garden/animal_animation_controller.h"
#include "garden/cat_animation.h"
#include "garden/grow_plant_time_controller.h"
#include "screens/tutorial_controller.h"
#include "services/ad_controller.h"
#include "ui/popup_controller.h"

namespace mirumoa {
namespace {

constexpr const char* kCoinTemplate = "Prefabs/Objects/Coin";
// The number of coins drawn, whatever the harvest pays; GrowPlace::HarvestAnimation adds the real
// pay to the save itself.
constexpr int kCoinsPerHarvest = 10;

}  // namespace

void GardenScene::FindSceneObjects() {
  engine::World& world = owner_.gameObject().world();
  for (const char* canvas : {"CanvasUI", "CanvasGame", "Ending"}) {
    if (engine::GameObject* root = world.Find(canvas))
      ObjectController::GetAllObjects(*root);
    else
      engine::LogError(std::string("GameManager: the garden has no ") + canvas);
  }
  // Has to come before the lookups below, because Object and ComponentOf search GO. While GO is
  // null, Object logs an error and returns null for any name.
  GO = gameGO = endingGO = ObjectController::ObjectGO;
  ObjectController::HideDictionary();

  if (engine::GameObject* ads = world.Find("AdController"))
    adController = ads->GetComponent<AdController>();
  objectAS = std::make_unique<AtlasSprite>("Images/ObjectTexture");
  plant1AS = std::make_unique<AtlasSprite>("Images/Plant1Texture");
  plant2AS = std::make_unique<AtlasSprite>("Images/Plant2Texture");

  shopIM = ComponentOf<engine::Image>("ShopBack");
  harvest1IM = ComponentOf<engine::Image>("Harvest1");
  harvest2IM = ComponentOf<engine::Image>("Harvest2");
  listItemIM = ComponentOf<engine::Image>("ButtonListItem");
  listPlantIM = ComponentOf<engine::Image>("ButtonListPlant");
  menuIM = ComponentOf<engine::Image>("ButtonMenu");
  catET = ComponentOf<engine::Button>("Cat");
  // The bird takes taps once its visits are built; until then it has no button.
  if (engine::GameObject* bird = Object("Bird")) birdET = bird->GetComponent<engine::Button>();
  coinCountTM = ComponentOf<engine::Label>("CoinCountText");
  adventuerTimeTM = ComponentOf<engine::Label>("AdventuerTimeText");
  growTime1TM = ComponentOf<engine::Label>("GrowTime1Text");
  growTime2TM = ComponentOf<engine::Label>("GrowTime2Text");
  placeNumberTM = ComponentOf<engine::Label>("PlaceNumberText");
  if (engine::GameObject* wrapper = Object("Wrapper")) moveTF = &wrapper->transform();

  popupController = ComponentOf<PopupController>("Popup");
  // Not fetched through ComponentOf, which would log an error: a garden without a tutorial is
  // normal once the tutorial is over.
  tutorialController = Tutorial();
  adventureTimeC = ComponentOf<AdventureTimeController>("AdventureTimeController");
  // The object and its script have different names here. Each timer is fetched by its exact type
  // but kept as a GrowPlantTimeController pointer, so Timer can return either one.
  growPlantTime1C = ComponentOf<GrowPlantTime1Controller>("GrowPlant1Controller");
  growPlantTime2C = ComponentOf<GrowPlantTime2Controller>("GrowPlant2Controller");
  animal1AC = ComponentOf<AnimalAnimationController>("AnimalPlace1");
  animal2AC = ComponentOf<AnimalAnimationController>("AnimalPlace2");
  catA = ComponentOf<CatAnimation>("Cat");
  seedSetting = ComponentOf<SeedSetting>("SeedSetting");
  animalSetting = ComponentOf<AnimalSetting>("AnimalSetting");
  plantSetting = ComponentOf<PlantSetting>("PlantSetting");
  itemSetting = ComponentOf<ItemSetting>("ItemSetting");
}

// Searches the indexed canvases only, unlike ComponentOf, which falls back to the whole world. An
// unknown name is logged and gives null, so callers have to check the result.
engine::GameObject* GardenScene::Object(const std::string& name) const {
  if (GO) {
    if (auto found = GO->find(name); found != GO->end()) return found->second;
  }
  engine::LogError("GameManager: the garden has no object " + name);
  return nullptr;
}

// The template can be defined here, outside the header, because it is private and this class's own
// methods are its only callers.
template <typename T>
T* GardenScene::ComponentOf(const std::string& name) const {
  // The indexed canvases first, then the scripts beside them.
  engine::GameObject* object = nullptr;
  if (GO)
    if (auto found = GO->find(name); found != GO->end()) object = found->second;
  if (!object) object = owner_.gameObject().world().Find(name);
  T* component = object ? object->GetComponent<T>() : nullptr;
  // One message covers two cases: no object of that name, or an object that lacks the script.
  if (!component) engine::LogError("GameManager: the garden has no " + name + " with its script");
  return component;
}

// Searches the world again on each call and stores the result, so the pointer kept from set-up
// cannot outlast the tutorial here. A holder already marked destroyed counts as absent. Callers
// get null once the tutorial has gone.
TutorialController* GardenScene::Tutorial() {
  engine::GameObject* holder = owner_.gameObject().world().Find("Tutorial");
  tutorialController =
      holder && !holder->IsDestroyed() ? holder->GetComponent<TutorialController>() : nullptr;
  return tutorialController;
}

void GardenScene::SetShown(const std::string& name, bool shown) const {
  if (engine::GameObject* object = Object(name)) object->SetActive(shown);
}

void GardenScene::SetText(engine::Label* label, const std::string& text) const {
  if (label) label->SetText(text);
}

// The counter is not live: it shows the coins saved at the moment of this call. HarvestAnimation
// relies on that, saving the pay at once and refreshing the number a second later.
void GardenScene::UpCoin() const {
  SetText(coinCountTM, std::to_string(UserData::GetInt(key::kCoin)));
}

// Any number other than 2 means place 1, so a place of 0 or 3 gives place 1's timer and no error.
// Animal and GrowTimeText choose the same way.
GrowPlantTimeController* GardenScene::Timer(int place) const {
  return place == 2 ? growPlantTime2C : growPlantTime1C;
}

AnimalAnimationController* GardenScene::Animal(int place) const {
  return place == 2 ? animal2AC : animal1AC;
}

engine::Label* GardenScene::GrowTimeText(int place) const {
  return place == 2 ? growTime2TM : growTime1TM;
}

// The step indexes the plant's useImage list with no range check, so the caller must pass a valid
// one; GrowPlace::PlantSetImage lets only 1 to 4 through.
void GardenScene::ShowPlantPicture(int p, int plant, int step, const AtlasSprite* atlas) {
  engine::GameObject* picture = Object("Plant" + std::to_string(p));
  if (!picture || !plantSetting || !atlas) return;
  // Growing places call this on each garden tick, so the record is fetched only when the plant
  // changes. With plants 3 and 7 at the two places, the shared record is fetched again at each
  // switch between them.
  if (plantData.id != plant) plantData = plantSetting->GetPlantData(plant);
  picture->SetActive(true);
  if (auto* image = picture->GetComponent<engine::Image>()) {
    // If the atlas lacks the sprite, the object stays visible with the picture it had before.
    if (engine::SpritePtr sprite = atlas->GetSprite("Plant" + (*plantData.useImage)[step]))
      image->SetSprite(std::move(sprite));
  }
}

void GardenScene::ShowAnimalOn(int p, const std::string& skeletonName,
                               const std::string& anim) const {
  if (AnimalAnimationController* display = Animal(p)) {
    display->gameObject().SetActive(true);
    display->ShowAnimal(skeletonName, anim);
  }
}

void GardenScene::DropCoins(int p) const {
  engine::GameObject* parent = Object("CoinParent" + std::to_string(p));
  if (!parent) return;
  for (int i = 1; i <= kCoinsPerHarvest; ++i) {
    engine::Loader::Instance coin =
        engine::Loader::Instantiate(owner_.gameObject().world(), kCoinTemplate, parent);
    // Gives up at the first failure, since the remaining coins use the same template and would
    // probably repeat the error.
    if (!coin.object) {
      engine::LogError("garden: " + coin.error);
      return;
    }
    // Numbering restarts at Coin1 for each harvest, so a name is unique only within one drop.
    coin.object->SetName("Coin" + std::to_string(i));
  }
}

void GardenScene::Later(float seconds, std::function<void()> step, bool realTime) const {
  engine::GameObject& holder = owner_.gameObject();
  // The owner id ties the call to the garden's object. Steps may capture the scene by reference,
  // as HarvestAnimation's does, and must not run once that scene is gone.
  holder.world().Tweens().DelayedCall(seconds, std::move(step), realTime).SetOwner(holder.Id());
}

}  // namespace mirumoa
