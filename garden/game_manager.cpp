/*
 * Runs the garden: OnActiveLayout restores it from UserData, then Update turns stored flags and
 * states into what is shown, while taps open popups or change scene. UserData is the shared board;
 * AdventureTimeController, for one, moves the cat's state there and the tick acts on it. Each grow
 * place has its own numbered keys, but seedData, plantData and animalData are scratch records
 * shared by both places, so they are reloaded before use. Until TutorialEnd is set, the tick
 * serves the tutorial's staged requests instead of the stored growths and trips.
 */
#include "garden/game_manager.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "content/animal_setting.h"
#include "content/item_setting.h"
#include "content/plant_setting.h"
#include "content/seed_setting.h"
#include "core/user_data.h"
#include "engine/device/log.h"
#include "engine/device/random.h"
#include "engine/input/button.h"
#include "engine/render/graphic.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"
#include "garden/adventure_time_controller.h"
#include "garden/grow_plant_time_controller.h"
#include "garden/plant_outcome.h"
#include "garden/recovery_time.h"
#include "popups/adventure/animal_animation_controller.h"
#include "popups/adventure/cat_animation.h"
#include "screens/tutorial_controller.h"
#include "services/ad_controller.h"
#include "services/local_push_notification_controller.h"
#include "ui/black_out_controller.h"
#include "ui/click_event.h"
#include "ui/popup_controller.h"
#include "ui/popup_names.h"
#include "ui/sound.h"

namespace mirumoa {
namespace {

constexpr const char* kGrowTimePrefix = "植物完成まで\n";
constexpr const char* kAdventureTimePrefix = "ネコが戻るまで\n";
constexpr const char* kCoinTemplate = "Prefabs/Objects/Coin";
constexpr int kCoinsPerHarvest = 10;
constexpr float kScrollSeconds = 0.5f;

// The counts of plants found that unlock an animal, and the animal each unlocks.
constexpr std::array<std::pair<int, int>, 5> kAnimalUnlocks = {
    {{5, 14}, {10, 15}, {15, 16}, {30, 17}, {50, 18}}};

// The stages a stored growth can be in: none, just planted, sprout, growing, nearly, grown.
bool KnownPlantStep(int step) {
  // Steps 1 to 4 also serve as the index into a plant's useImage in ShowPlantPicture, while 10
  // lies outside that range because nothing is drawn for it.
  return step == 0 || step == 10 || (step >= 1 && step <= 4);
}

bool KnownAdventureState(std::string_view state) {
  for (std::string_view known :
       {"Wait", "Ready", "Now", "Finish", "ShowFinishAnimation", "GetReward"})
    if (state == known) return true;
  return false;
}

// The same family and place number name both UserData keys and scene objects, so a change to this
// scheme touches the save and the scene alike.
std::string Place(const char* family, int place) {
  return NumberedKey(family, place);
}

}  // namespace

GameManager::GameManager() {
  // Any argument but "2", an empty one included, means place 1, which matches how Timer, Animal
  // and GrowTimeText choose.
  auto place = [](const std::string& argument) { return argument == "2" ? 2 : 1; };
  AddHandler("OnClickGrowPlace",
             [this, place](const std::string& a) { OnClickGrowPlace(place(a)); });
  AddHandler("OnClickShowGrowShortened",
             [this, place](const std::string& a) { OnClickShowGrowShortened(place(a)); });
  AddHandler("OnClickHarvest", [this, place](const std::string& a) { OnClickHarvest(place(a)); });
  AddHandler("OnClickCat", [this](const std::string&) { OnClickCat(); });
  AddHandler("OnClickAdventureReturn", [this](const std::string&) { OnClickAdventureReturn(); });
  AddHandler("OnClickButtonListItem", [this](const std::string&) { OnClickButtonListItem(); });
  AddHandler("OnClickButtonListPlant", [this](const std::string&) { OnClickButtonListPlant(); });
  AddHandler("OnClickButtonMenu", [this](const std::string&) { OnClickButtonMenu(); });
  AddHandler("OnClickButtonShop", [this](const std::string&) { OnClickButtonShop(); });
}

// ---------------------------------------------------------------------------------------------
// Looking things up

engine::GameObject* GameManager::Object(const std::string& name) const {
  // GO is set in FindSceneObjects; while it is null a lookup falls through to the error and gives
  // null, which callers have to check.
  if (GO) {
    if (auto found = GO->find(name); found != GO->end()) return found->second;
  }
  engine::LogError("GameManager: the garden has no object " + name);
  return nullptr;
}

template <typename T>
T* GameManager::ComponentOf(const std::string& name) const {
  // The indexed canvases first, then the scripts beside them.
  engine::GameObject* object = nullptr;
  if (GO)
    if (auto found = GO->find(name); found != GO->end()) object = found->second;
  if (!object) object = gameObject().world().Find(name);
  T* component = object ? object->GetComponent<T>() : nullptr;
  if (!component) engine::LogError("GameManager: the garden has no " + name + " with its script");
  return component;
}

TutorialController* GameManager::Tutorial() {
  // Looked up when needed: the tutorial removes itself once it is over.
  engine::GameObject* holder = gameObject().world().Find("Tutorial");
  // Looked up anew on each call and also refused when already marked destroyed, so use the
  // returned pointer rather than one kept from an earlier call.
  tutorialController =
      holder && !holder->IsDestroyed() ? holder->GetComponent<TutorialController>() : nullptr;
  return tutorialController;
}

void GameManager::SetShown(const std::string& name, bool shown) const {
  if (engine::GameObject* object = Object(name)) object->SetActive(shown);
}

// Accepts null, which is what FindSceneObjects leaves for a label the scene lacks.
void GameManager::SetText(engine::Label* label, const std::string& text) const {
  if (label) label->SetText(text);
}

GrowPlantTimeController* GameManager::Timer(int place) const {
  return place == 2 ? growPlantTime2C : growPlantTime1C;
}

AnimalAnimationController* GameManager::Animal(int place) const {
  return place == 2 ? animal2AC : animal1AC;
}

engine::Label* GameManager::GrowTimeText(int place) const {
  return place == 2 ? growTime2TM : growTime1TM;
}

// The value as stored, possibly empty or unknown. Code that branches on all the states goes
// through CheckedAdventureState instead.
std::string GameManager::AdventureState() const {
  return UserData::GetString("AdventerState");
}

// Repairs as it reads: an empty or unknown value is stored as "Wait", so callers need to handle
// the six known names only. Writing the repair also keeps the error from being logged again on the
// next tick.
std::string GameManager::CheckedAdventureState() const {
  std::string state = AdventureState();
  if (KnownAdventureState(state)) return state;
  // A save that never had a trip has no state; anything else unknown is damage.
  if (!state.empty())
    engine::LogError("garden: unknown AdventerState \"" + state + "\", the cat is at home");
  UserData::SetString("AdventerState", "Wait");
  return "Wait";
}

// Schedules one of the manager's own steps. The callback holds a plain this, so the call is tied
// to this object as its owner and must not run once the manager is gone.
void GameManager::Later(float seconds, void (GameManager::*step)(), bool realTime) {
  gameObject()
      .world()
      .Tweens()
      .DelayedCall(
          seconds, [this, step] { (this->*step)(); }, realTime)
      .SetOwner(gameObject().Id());
}

// ---------------------------------------------------------------------------------------------
// Set-up

engine::Routine GameManager::OnActiveLayout() {
  // The order below matters. Objects are looked up before anything is shown on them, defaults are
  // written before coins and the cat's state are read, and isRead comes last so that Update does
  // not work on a half-built garden.
  LocalPushNotificationController::AllClear();
  FindSceneObjects();
  if (engine::GameObject* ending = Object("EndingBackground"))
    ClickEvent::SetOnClickEvent(
        *ending, [this] { ShowEnding(); }, false, 0);
  DefaultValue();
  UpCoin();
  if (moveTF) {
    // Anchored x of the wrapper for screens 1 to 3, each 720 further left than the one before.
    // Another screen number leaves the wrapper where the scene has it.
    static constexpr std::array<float, 3> kWrapperX = {360, -360, -1080};
    if (UserData::screenNumber >= 1 && UserData::screenNumber <= 3)
      moveTF->SetAnchoredPosition({kWrapperX[UserData::screenNumber - 1], -640});
  }
  SetUpCat();
  SetUpPlace(1);
  SetUpPlace(2);
  ShowNewPlaceArrow();
  ShowPlaceNumber();
  if (adController) {
    adController->HideBottomBanner();
    adController->HideRectangleBanner();
    adController->HideCompanyBanner();
  }
  isRead = true;
  // The wait makes this function a coroutine, as its return type needs; all the set-up is already
  // done by then.
  co_await engine::NextFrame();
}

void GameManager::FindSceneObjects() {
  engine::World& world = gameObject().world();
  for (const char* canvas : {"CanvasUI", "CanvasGame", "Ending"}) {
    if (engine::GameObject* root = world.Find(canvas))
      ObjectController::GetAllObjects(*root);
    else
      engine::LogError(std::string("GameManager: the garden has no ") + canvas);
  }
  // All three members refer to the one index filled from the three canvases, so Object finds a
  // name whichever canvas it sits under.
  GO = gameGO = endingGO = ObjectController::ObjectGO;
  ObjectController::HideDictionary();

  if (engine::GameObject* ads = world.Find("AdController"))
    adController = ads->GetComponent<AdController>();
  objectAS = std::make_unique<AtlasSprite>("Images/ObjectTexture");
  plant1AS = std::make_unique<AtlasSprite>("Images/Plant1Texture");
  plant2AS = std::make_unique<AtlasSprite>("Images/Plant2Texture");

  // From here on, a missing widget or script is logged and left null. The garden keeps running
  // without it because each later use tests the pointer first; new uses must do the same.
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
  tutorialController = Tutorial();
  adventureTimeC = ComponentOf<AdventureTimeController>("AdventureTimeController");
  growPlantTime1C = ComponentOf<GrowPlantTime1Controller>("GrowPlant1Controller");
  growPlantTime2C = ComponentOf<GrowPlantTime2Controller>("GrowPlant2Controller");
  animal1AC = ComponentOf<AnimalAnimationController>("AnimalPlace1");
  animal2AC = ComponentOf<AnimalAnimationController>("AnimalPlace2");
  catA = ComponentOf<CatAnimation>("Cat");
  seedSetting = ComponentOf<SeedSetting>("SeedSetting");
  animalSetting = ComponentOf<AnimalSetting>("AnimalSetting");
  plantSetting = ComponentOf<PlantSetting>("PlantSetting");
  itemSetting = ComponentOf<ItemSetting>("ItemSetting");
  if (engine::GameObject* input = world.Find("InputController"))
    if (auto* flicks = input->GetComponent<InputController>()) flicks->GM = this;
}

void GameManager::DefaultValue() {
  // Marks a save that already has its defaults. Without this return, each load of the garden would
  // put the coins back to DEFAULT_COIN and the cat back to "Wait".
  if (UserData::GetFlag("DefaultValue")) return;
  UserData::SetInt("Coin", DEFAULT_COIN);
  UserData::SetFlag("OpenSeed1", true);
  UserData::SetInt("SeedCount1", 100000);
  UserData::SetFlag("OpenAnimal1", true);
  UserData::SetString("AdventerState", "Wait");
  // Last, so an interrupted first run writes the defaults again.
  UserData::SetFlag("DefaultValue", true);
}

// Matches the cat's display to the stored state on load. "Ready" and "GetReward" have no branch
// here because HandleAdventureState deals with them in the tick.
void GameManager::SetUpCat() {
  const std::string state = CheckedAdventureState();
  if (state == "Now") {
    std::optional<engine::DateTime> start = UserData::GetTime("AdventureStartTime");
    if (!start) {
      // With no start the time left is unknown: the trip ends at once rather than strand the cat.
      engine::LogError("garden: the cat's trip has no start time; the cat comes home");
      // The start is set one second further back than the whole trip: a stored length of 7200
      // gives a start 7201 s ago, so the next check finds the time over. A negative length counts
      // as 0.
      start = LocalNow().PlusSeconds(
          -(std::max(UserData::GetInt("AdventureRecoveryUnitSeconds"), 0) + 1.0));
      UserData::SetTime("AdventureStartTime", *start);
    }
    adventureStartDT = *start;
    if (adventureTimeC) {
      adventureTimeC->Init(*start, UserData::GetInt("AdventureRecoveryUnitSeconds"));
      // Set after Init, or the controller's Update would measure against an old start and length.
      adventureTimeC->readWait = true;
    }
    SetShown("Cat", false);
    SetShown("ComeBackTime", true);
  } else if (state == "Finish") {
    AdventureFinishAnimation();
  } else if (state == "ShowFinishAnimation") {
    if (catA) catA->Happy();
    // The balloon is what tells the player the cat brought something home.
    SetShown("CatFukidashi", true);
  } else if (state == "Wait") {
    if (catA) catA->Wait();
  }
}

// Restores one place in three steps: finish what an earlier session left half done, check the
// stored growth, then either start the timer or show the grown plant.
void GameManager::SetUpPlace(int p) {
  // A request or a harvest whose garden tick never ran (the game closed in between) is finished
  // now, as the tick would have; otherwise the seed it took, or the harvest, would be lost.
  if (UserData::GetFlag(Place("GrowStart", p))) {
    UserData::SetFlag(Place("GrowStart", p), false);
    // A seed without a plant number means the growth was asked for but never begun. If a plant is
    // already stored, the growth had started and the flag is only a leftover.
    if (UserData::GetInt(Place("GrowPlantNumber", p)) == 0 &&
        UserData::GetInt(Place("UseSeedNumber", p)) != 0) {
      engine::Log("garden: place " + std::to_string(p) + ": starting the growth requested earlier");
      GrowStart(p);
    }
  }
  if (UserData::GetFlag(Place("Hearvest", p))) {
    UserData::SetFlag(Place("Hearvest", p), false);
    // HarvestAnimation zeroes the plant number when it pays, so a number still present means the
    // harvest is unpaid. This test prevents paying twice.
    if (UserData::GetInt(Place("GrowPlantNumber", p)) != 0) {
      engine::Log("garden: place " + std::to_string(p) + ": finishing the harvest begun earlier");
      if (CheckStoredGrowth(p)) HarvestAnimation(p);
    }
  }
  // Checked again because the harvest above may just have emptied the place, in which case it is
  // shown as free.
  if (!CheckStoredGrowth(p)) {
    ShowPlaceState(p);
    return;
  }
  // Read after the check, which may have corrected the seed number, and before StartPlaceTimer,
  // which takes the grow time from seedData.
  seedData = seedSetting ? seedSetting->GetSeedData(UserData::GetInt(Place("UseSeedNumber", p)))
                         : SeedSettingBase{};
  if (!UserData::GetFlag(Place("GrowFinish", p))) {
    std::optional<engine::DateTime> start = UserData::GetTime(Place("GrowStartDT", p));
    if (!start) {
      engine::LogError("garden: place " + std::to_string(p) +
                       ": the growth has no start time; it is counted from now");
      start = LocalNow();
      UserData::SetTime(Place("GrowStartDT", p), *start);
    }
    StartPlaceTimer(p, *start);
    ShowPlaceState(p);
    ChangeCharacter(p, "Grow");
  } else {
    ShowPlaceState(p);
    ChangeCharacter(p, "Happy");
  }
  PlantSetImage(p);
}

// Repairs a place's stored numbers and tells whether it holds a growth. A valid plant number is
// the authority, and seed and animal are corrected to its record. An invalid one is worked out
// again from seed and animal, and if they give no plant either, the place is emptied. An empty
// place, or a garden without plant settings, returns false and leaves the save untouched.
bool GameManager::CheckStoredGrowth(int p) {
  const int plant = UserData::GetInt(Place("GrowPlantNumber", p));
  if (plant == 0 || !plantSetting) return false;
  const std::string where = "garden: place " + std::to_string(p) + ": ";
  const int seed = UserData::GetInt(Place("UseSeedNumber", p));
  const int animal = UserData::GetInt(Place("UseAnimalNumber", p));
  if (plant >= 1 && plant <= kPlantCount) {
    // The plant was decided when the growth started; seed and animal must agree with it, or
    // the payment and the grow time would be another plant's.
    const PlantSettingBase record = plantSetting->GetPlantData(plant);
    if (seed != record.seedId) {
      engine::LogError(where + "seed " + std::to_string(seed) + " does not grow plant " +
                       std::to_string(plant) + "; it is seed " + std::to_string(record.seedId));
      UserData::SetInt(Place("UseSeedNumber", p), record.seedId);
    }
    // An animalId of 0 in the record means any existing animal will do, so only a number outside 1
    // to kAnimalCount is replaced, by animal 1. Otherwise the animal must be exactly the one
    // recorded.
    const bool animalFits =
        record.animalId == 0 ? animal >= 1 && animal <= kAnimalCount : animal == record.animalId;
    if (!animalFits) {
      const int fixed = record.animalId == 0 ? 1 : record.animalId;
      engine::LogError(where + "animal " + std::to_string(animal) + " does not raise plant " +
                       std::to_string(plant) + "; it is animal " + std::to_string(fixed));
      UserData::SetInt(Place("UseAnimalNumber", p), fixed);
    }
  } else if (std::optional<int> outcome = PlantOutcome(*plantSetting, seed, animal)) {
    engine::LogError(where + "plant " + std::to_string(plant) + " does not exist; seed " +
                     std::to_string(seed) + " with animal " + std::to_string(animal) +
                     " grows plant " + std::to_string(*outcome));
    UserData::SetInt(Place("GrowPlantNumber", p), *outcome);
  } else {
    engine::LogError(where + "plant " + std::to_string(plant) + ", seed " + std::to_string(seed) +
                     " and animal " + std::to_string(animal) +
                     " make no growth; the place is emptied");
    ClearGrowth(p);
    return false;
  }
  const int step = UserData::GetInt(Place("PlantStep", p));
  const bool finished = UserData::GetFlag(Place("GrowFinish", p));
  // A finished growth must be at stage 4. A finished one stored at stage 2 becomes 4, while an
  // unfinished one at an unknown stage 7 goes back to 10, just planted.
  if (!KnownPlantStep(step) || (finished && step != 4)) {
    engine::LogError(where + "stage " + std::to_string(step) + " is not one a growth has");
    UserData::SetInt(Place("PlantStep", p), finished ? 4 : 10);
  } else if (!finished && step == 4) {
    // The timer stops at stage 4, so without the flag the growth would wait for ever.
    engine::LogError(where + "grown but not finished; it is finished now");
    UserData::SetFlag(Place("GrowFinish", p), true);
  }
  // PollPlace skips a place without this flag, so its time, picture and finish would not be
  // updated.
  if (!UserData::GetFlag(Place("GrowCultivating", p))) {
    engine::LogError(where + "a growth that was not marked as growing");
    UserData::SetFlag(Place("GrowCultivating", p), true);
  }
  return true;
}

// Resets the numbers and flags of one place in the save and changes nothing on screen. GrowStartDT
// can stay, since GrowStart writes it anew. It can be const because UserData is static.
void GameManager::ClearGrowth(int p) const {
  for (const char* family :
       {"UseSeedNumber", "UseAnimalNumber", "GrowPlantNumber", "PlantStep", "ShortTime"})
    UserData::SetInt(Place(family, p), 0);
  for (const char* family : {"GrowCultivating", "GrowFinish", "UpdateGrowFinish", "UseCoinGrow",
                             "ShowMovieGrowShortened"})
    UserData::SetFlag(Place(family, p), false);
}

// Expects seedData to hold this place's seed already, as both SetUpPlace and GrowStart arrange,
// because its growTime goes to the timer and replaces a damaged length. GrowSeconds is the length
// of this particular growth and may be shorter than growTime.
void GameManager::StartPlaceTimer(int p, engine::DateTime start) {
  (p == 2 ? growStart2DT : growStart1DT) = start;
  int seconds = UserData::GetInt(Place("GrowSeconds", p));
  // 0 is a short seed with fertilizer, ready at once; only a negative length is damage.
  if (seconds < 0) {
    engine::LogError("garden: place " + std::to_string(p) + ": growth length " +
                     std::to_string(seconds) + " is the seed's grow time instead");
    seconds = seedData.growTime;
    UserData::SetInt(Place("GrowSeconds", p), seconds);
  }
  if (GrowPlantTimeController* timer = Timer(p)) {
    timer->Init(start, seedData.growTime, seconds);
    timer->readWait = true;
  }
}

// Shows exactly one of three objects: Grow for an empty place, PlantFukidashi while growing,
// Harvest once grown. An empty place also loses its plant and animal.
void GameManager::ShowPlaceState(int p) {
  const bool growing = UserData::GetInt(Place("GrowPlantNumber", p)) != 0;
  const bool grown = growing && UserData::GetFlag(Place("GrowFinish", p));
  SetShown(Place("Grow", p), !growing);
  SetShown(Place("PlantFukidashi", p), growing && !grown);
  SetShown(Place("Harvest", p), grown);
  if (!growing) {
    SetShown(Place("Plant", p), false);
    HideCharacter(p);
  }
}

// ---------------------------------------------------------------------------------------------
// The frame tick

void GameManager::Update() {
  // The set-up is a coroutine, so ticks must wait until it has filled the pointers and repaired
  // the save.
  if (!isRead) return;
  if (UserData::GetFlag("TutorialEnd")) {
    HandleAdventureState();
    // Requests are served only for the place last tapped. One stored for the other place waits
    // until that place is selected, or until the next load, when SetUpPlace finishes it.
    const int selected = UserData::selectPlaceNumber;
    if (selected == 1 || selected == 2) {
      if (UserData::GetFlag(Place("GrowStart", selected))) {
        GrowStart(selected);
        UserData::SetFlag(Place("GrowStart", selected), false);
      }
    }
    // Polled after GrowStart, so a growth begun in this tick gets its time text at once.
    PollPlace(1);
    PollPlace(2);
    if (selected == 1 || selected == 2) {
      if (UserData::GetFlag(Place("Hearvest", selected))) {
        UserData::SetFlag(Place("Hearvest", selected), false);
        HarvestAnimation(selected);
      }
    }
  } else {
    TutorialRequests();
  }
  if (isPushReload) {
    // After a scene button is tapped, further ones are refused until this countdown runs out. It
    // is then set back to 0.7 s, ready for the next tap.
    pastTime -= static_cast<float>(gameObject().world().DeltaTime());
    if (pastTime < 0) {
      pastTime = 0.7f;
      isPushReload = false;
    }
  }
  if (AdController::watchMovie) MovieFinishAction();
  // Set on each tick from showPopup, so garden buttons stop taking taps while a popup is open and
  // recover by themselves once it closes.
  const bool touchable = !UserData::showPopup;
  for (engine::Image* image : {shopIM, harvest1IM, harvest2IM, listItemIM, listPlantIM, menuIM})
    if (image) image->SetRaycastTarget(touchable);
  for (engine::Button* handler : {birdET, catET})
    if (handler) handler->SetEnabled(touchable);
}

void GameManager::PollPlace(int p) {
  if (!UserData::GetFlag(Place("GrowCultivating", p))) return;
  if (!UserData::GetFlag(Place("GrowFinish", p))) {
    if (GrowPlantTimeController* timer = Timer(p))
      SetText(GrowTimeText(p), kGrowTimePrefix + timer->GetRestRecoveryTimeLabel());
    // Repeated while the plant grows, so the picture follows PlantStep whenever that changes.
    PlantSetImage(p);
  } else if (!UserData::GetFlag(Place("UpdateGrowFinish", p))) {
    // Raised before GrowFinish so that the finish display runs once per growth and not on each
    // following tick.
    UserData::SetFlag(Place("UpdateGrowFinish", p), true);
    GrowFinish(p);
    UpCoin();
  }
}

// Advances the cat's trip. Apart from "Now", whose time text is refreshed on each tick, each state
// has a flag that is raised before its step runs, so the step happens once and not on each tick
// spent in that state.
void GameManager::HandleAdventureState() {
  const std::string state = CheckedAdventureState();
  if (state == "Ready" && !UserData::GetFlag("UpdateAdventerReady")) {
    UserData::SetFlag("UpdateAdventerReady", true);
    AdventureStartAnimation();
  } else if (state == "Now") {
    if (adventureTimeC)
      SetText(adventuerTimeTM, kAdventureTimePrefix + adventureTimeC->GetRestRecoveryTimeLabel());
  } else if (state == "Finish" && !UserData::GetFlag("UpdateAdventerFinish")) {
    UserData::SetFlag("UpdateAdventerFinish", true);
    AdventureFinishAnimation();
    UpCoin();
  } else if (state == "GetReward" && !UserData::GetFlag("UpdateAdventerGetReward")) {
    UserData::SetFlag("UpdateAdventerGetReward", true);
    // The state was read at the top, so the move to "Wait" is acted on in the next tick rather
    // than in this one.
    UserData::SetString("AdventerState", "Wait");
    SetShown("CatFukidashi", false);
  } else if (state == "Wait" && !UserData::GetFlag("UpdateAdventerWait")) {
    UserData::SetFlag("UpdateAdventerWait", true);
    if (catA) catA->Wait();
  }
}

// ---------------------------------------------------------------------------------------------
// Taps

void GameManager::OnClickGrowPlace(int place) {
  if (UserData::showPopup || !UserData::GetFlag("TutorialEnd")) return;
  // Stored before the popup opens, because Update serves growth and harvest requests only for the
  // selected place.
  UserData::selectPlaceNumber = place;
  if (popupController) popupController->OpenPopup(popup::kGrowStart);
}

void GameManager::OnClickShowGrowShortened(int place) {
  if (UserData::showPopup || !UserData::GetFlag("TutorialEnd")) return;
  UserData::selectPlaceNumber = place;
  if (popupController) popupController->OpenPopup(popup::kGrowShortened);
}

void GameManager::OnClickHarvest(int place) {
  if (UserData::showPopup || !UserData::GetFlag("TutorialEnd")) return;
  UserData::selectPlaceNumber = place;
  if (popupController) popupController->OpenPopup(popup::kHarvest);
}

void GameManager::OnClickCat() {
  if (UserData::showPopup || !UserData::GetFlag("TutorialEnd")) return;
  // A tap counts in two states only: at home it offers a trip, back from one it offers the reward.
  // While the cat is leaving or away it does nothing.
  const std::string state = AdventureState();
  if (state == "Wait") {
    if (popupController) popupController->OpenPopup(popup::kAdventureStart);
  } else if (state == "ShowFinishAnimation") {
    if (popupController) popupController->OpenPopup(popup::kAdventureFinish);
    // The reward is drawn at this tap, not when the cat returns. The state is not changed here and
    // stays "ShowFinishAnimation" until another step moves it on.
    AdventureFinish();
  }
}

void GameManager::OnClickAdventureReturn() {
  if (UserData::showPopup || !UserData::GetFlag("TutorialEnd")) return;
  if (popupController) popupController->OpenPopup(popup::kAdventureReturn);
}

// Collects the reasons a scene button must not act: an open popup, a tap just made, a running
// animation, a fade to black, or an unfinished tutorial.
bool GameManager::SceneButtonRefused() const {
  return UserData::showPopup || isPushReload || UserData::isAnimation ||
         BlackOutController::isBlackOuting || !UserData::GetFlag("TutorialEnd");
}

void GameManager::ChangeSceneByButton(const std::string& sceneName) {
  if (SceneButtonRefused()) return;
  // Set before the scene change is asked for, so a quick second tap cannot ask for another.
  isPushReload = true;
  Sound::PlaySE("tap", 1);
  ChangeScene(sceneName);
}

void GameManager::OnClickButtonListItem() {
  ChangeSceneByButton("ListItemScene");
}
void GameManager::OnClickButtonListPlant() {
  ChangeSceneByButton("ListPlantScene");
}
void GameManager::OnClickButtonMenu() {
  ChangeSceneByButton("MenuScene");
}
void GameManager::OnClickButtonShop() {
  ChangeSceneByButton("ShopScene");
}

// The label shows the stored amount only when this is called, so a caller can store coins first
// and let the display follow later.
void GameManager::UpCoin() {
  SetText(coinCountTM, std::to_string(UserData::GetInt("Coin")));
}

// ---------------------------------------------------------------------------------------------
// Scrolling

void GameManager::RightMoveScreen() {
  const bool tutorialEnd = UserData::GetFlag("TutorialEnd");
  // During the tutorial a move to the right is allowed at step 29 only; LeftMoveScreen does the
  // same with step 11.
  if (!tutorialEnd && UserData::tutorialStep != 29) return;
  const bool open20 = UserData::GetFlag("OpenItem20");
  // The third screen stays closed until OpenItem20 is set.
  if (UserData::screenNumber == 2 && !open20) return;
  if (UserData::isAnimation || UserData::showPopup) return;
  if (UserData::screenNumber < 3) {
    ++UserData::screenNumber;
    // Reaching the third screen for the first time ends the need for the arrow that points to it.
    if (open20 && UserData::screenNumber == 3) HideNewPlaceArrow();
  }
  // Also runs when the number was already 3, in which case the wrapper simply glides back to the
  // same place.
  MoveScreen();
  if (UserData::tutorialStep == 29)
    if (TutorialController* tutorial = Tutorial()) tutorial->OnClickStep29();
}

void GameManager::LeftMoveScreen() {
  if (!UserData::GetFlag("TutorialEnd") && UserData::tutorialStep != 11) return;
  if (UserData::isAnimation || UserData::showPopup) return;
  // Needs no check of OpenItem20, as a lower screen than the current one is open already.
  if (UserData::screenNumber > 1) --UserData::screenNumber;
  MoveScreen();
  if (UserData::tutorialStep == 11)
    if (TutorialController* tutorial = Tutorial()) tutorial->OnClickStep11();
}

void GameManager::MoveScreen() {
  // Screen 1 lies at local x 0 and each further one a moveDistance on, so screen 3 gives twice
  // moveDistance. This is the local position, not the anchored one that OnActiveLayout sets.
  movePosition = moveDistance * static_cast<float>(UserData::screenNumber - 1);
  if (moveTF) {
    // The lambdas hold this transform and not the manager, so the tween is owned by the wrapper's
    // object.
    engine::Transform* tf = moveTF;
    engine::tween::TweenEngine& tweens = gameObject().world().Tweens();
    tweens
        .To([tf] { return tf->LocalPosition(); }, [tf](engine::Vec3 v) { tf->SetLocalPosition(v); },
            engine::Vec3{movePosition, 0, 0}, kScrollSeconds)
        .SetOwner(tf->gameObject().Id());
  }
  ShowPlaceNumber();
}

void GameManager::ShowPlaceNumber() {
  if (!UserData::GetFlag("OpenItem20")) return;
  if (UserData::screenNumber == 1) {
    SetShown("PlaceNumber", false);
  } else if (UserData::screenNumber == 2 || UserData::screenNumber == 3) {
    SetShown("PlaceNumber", true);
    // Screens 2 and 3 hold grow places 1 and 2, so the number shown is one less than the screen's.
    SetText(placeNumberTM, UserData::screenNumber == 2 ? "育成場1" : "育成場2");
  }
}

void GameManager::ShowNewPlaceArrow() {
  if (!UserData::GetFlag("HideNewPlaceArrow") && UserData::GetFlag("OpenItem20"))
    SetShown("Arrow", true);
}

void GameManager::HideNewPlaceArrow() {
  // Stored in the save, so ShowNewPlaceArrow does not bring the arrow back on the next load.
  UserData::SetFlag("HideNewPlaceArrow", true);
  SetShown("Arrow", false);
}

// ---------------------------------------------------------------------------------------------
// Grow places

void GameManager::GrowStart(int p) {
  if (!seedSetting) return;
  seedData = seedSetting->GetSeedData(UserData::GetInt(Place("UseSeedNumber", p)));
  const engine::DateTime now = LocalNow();
  UserData::SetTime(Place("GrowStartDT", p), now);
  // The time is read back from the save so that this session and a later load count from the same
  // stored value; now is used only if nothing readable comes back.
  StartPlaceTimer(p, UserData::GetTime(Place("GrowStartDT", p)).value_or(now));
  // A plant number already stored is kept, so the outcome of a growth is decided once.
  if (UserData::GetInt(Place("GrowPlantNumber", p)) == 0) {
    UserData::SetInt(Place("GrowPlantNumber", p),
                     GrowPlantNumber(UserData::GetInt(Place("UseSeedNumber", p)),
                                     UserData::GetInt(Place("UseAnimalNumber", p))));
  }
  UserData::SetFlag(Place("GrowCultivating", p), true);
  SetShown(Place("PlantFukidashi", p), true);
  SetShown(Place("Grow", p), false);
  ChangeCharacter(p, "Grow");
}

// Decides which plant a seed and an animal give and raises a flag for the pair: seed 2 with animal
// 3 sets ShowCheck_2_3. A pair without an outcome returns 0, the value of an empty place, and
// raises no flag.
int GameManager::GrowPlantNumber(int _selectSeedNumber, int _selectAnimalNumber) {
  std::optional<int> outcome =
      plantSetting ? PlantOutcome(*plantSetting, _selectSeedNumber, _selectAnimalNumber)
                   : std::nullopt;
  if (!outcome) {
    // The pickers never offer such a pair; a growth of it would have no plant to show or pay.
    engine::LogError("garden: seed " + std::to_string(_selectSeedNumber) + " with animal " +
                     std::to_string(_selectAnimalNumber) + " grows no plant");
    return plantNumber = 0;
  }
  plantNumber = *outcome;
  UserData::SetFlag(
      "ShowCheck_" + std::to_string(_selectSeedNumber) + "_" + std::to_string(_selectAnimalNumber),
      true);
  return plantNumber;
}

void GameManager::PlantSetImage(int p) {
  const int plant = UserData::GetInt(Place("GrowPlantNumber", p));
  if (plant < 1 || plant > kPlantCount || !plantSetting) return;
  const int step = UserData::GetInt(Place("PlantStep", p));
  if (step == 0) return;
  // A seed just planted shows nothing yet, so a picture left from an earlier plant has to be
  // hidden.
  if (step == 10) {
    SetShown(Place("Plant", p), false);
    return;
  }
  if (step < 1 || step > 4) return;
  // Plants from 50 on take their grown picture from the second atlas: plant 50 at step 3 still
  // uses plant1AS and at step 4 plant2AS.
  ShowPlantPicture(p, plant, step, (plant >= 50 && step == 4) ? plant2AS.get() : plant1AS.get());
}

void GameManager::ShowPlantPicture(int p, int plant, int step, const AtlasSprite* atlas) {
  engine::GameObject* picture = Object(Place("Plant", p));
  if (!picture || !plantSetting || !atlas) return;
  // Keeps the last record read and reloads it only for another plant. Both places share it, so its
  // id must be compared on each call.
  if (plantData.id != plant) plantData = plantSetting->GetPlantData(plant);
  picture->SetActive(true);
  if (auto* image = picture->GetComponent<engine::Image>()) {
    // step must be 1 to 4 here; PlantSetImage checks it and the tutorial passes 1 and 4. If the
    // atlas has no such sprite, the former picture stays.
    if (engine::SpritePtr sprite = atlas->GetSprite("Plant" + (*plantData.useImage)[step]))
      image->SetSprite(std::move(sprite));
  }
}

void GameManager::ShowAnimalOn(int p, const std::string& skeletonName, const std::string& anim) {
  if (AnimalAnimationController* display = Animal(p)) {
    // HideCharacter may have left the display hidden, so its object is activated before the
    // animation is asked for.
    display->gameObject().SetActive(true);
    display->ShowAnimal(skeletonName, anim);
  }
}

// Changes the display only. The flags that mark the growth as finished are already set when
// PollPlace calls this.
void GameManager::GrowFinish(int p) {
  SetShown(Place("Harvest", p), true);
  SetShown(Place("PlantFukidashi", p), false);
  PlantSetImage(p);
  ChangeCharacter(p, "Happy");
}

// Pays for the plant and empties the place. Plant and seed numbers must be read before they are
// zeroed below, since the OpenPlant key and the pay come from them. A place without a plant is
// refused, so a repeated request pays nothing.
void GameManager::HarvestAnimation(int p) {
  if (!seedSetting || UserData::GetInt(Place("GrowPlantNumber", p)) == 0) {
    engine::LogError("garden: place " + std::to_string(p) + " has nothing to harvest");
    return;
  }
  seedData = seedSetting->GetSeedData(UserData::GetInt(Place("UseSeedNumber", p)));
  const std::string openKey =
      NumberedKey("OpenPlant", UserData::GetInt(Place("GrowPlantNumber", p)));
  // Only the first harvest of a plant raises PlantKindCount, on which animal unlocks, the review
  // prompt and the ending depend.
  if (!UserData::GetFlag(openKey)) {
    UserData::SetFlag(openKey, true);
    UserData::SetInt("PlantKindCount", UserData::GetInt("PlantKindCount") + 1);
    Later(0.6f, &GameManager::ShowOpenAnimalPopup);
    ShowOpenAnimalPopup();
    Later(1.2f, &GameManager::ShowReviewPopup);
  }
  // Tested outside the block above, so with the collection complete a later harvest starts the
  // ending again until ShowEnding is set.
  if (UserData::GetInt("PlantKindCount") == PLANT_MAX && !UserData::GetFlag("ShowEnding"))
    Later(1.0f, &GameManager::StartEnding);
  DropCoins(p);
  int pay = seedData.hourlyPrice;
  // Seeds up to 3 pay hourlyPrice flat, the others by grow time. Multiplying by 100 first keeps
  // hundredths of an hour in the integer division: 5400 s at a price of 10 gives 150, then 1500,
  // then 15, where 5400 / 3600 alone would pay only 10.
  if (seedData.id > 3) pay = ((seedData.growTime * 100) / 3600 * seedData.hourlyPrice) / 100;
  HideCharacter(p);
  SetShown(Place("Plant", p), false);
  SetShown(Place("Harvest", p), false);
  SetShown(Place("Grow", p), true);
  for (const char* family : {"UseSeedNumber", "UseAnimalNumber", "GrowPlantNumber", "PlantStep"})
    UserData::SetInt(Place(family, p), 0);
  // Stored at once, while the label follows a second later, so closing the game in between loses
  // no coins.
  UserData::SetInt("Coin", UserData::GetInt("Coin") + pay);
  Later(1.0f, &GameManager::UpCoin);
}

// For show only: it drops kCoinsPerHarvest coins whatever the pay is, and the amount is stored by
// the caller.
void GameManager::DropCoins(int p) {
  engine::GameObject* parent = Object(Place("CoinParent", p));
  if (!parent) return;
  for (int i = 1; i <= kCoinsPerHarvest; ++i) {
    engine::Loader::Instance coin =
        engine::Loader::Instantiate(gameObject().world(), kCoinTemplate, parent);
    if (!coin.object) {
      engine::LogError("garden: " + coin.error);
      // A template that fails once would fail for each coin, so the loop ends after a single
      // error.
      return;
    }
    coin.object->SetName("Coin" + std::to_string(i));
  }
}

// Takes the animal from the place's stored number, so it must run before a harvest or ClearGrowth
// sets that number to 0; with 0 nothing is shown.
void GameManager::ChangeCharacter(int p, const std::string& anim) {
  AnimalAnimationController* display = Animal(p);
  if (!display || !animalSetting) return;
  const int animal = UserData::GetInt(Place("UseAnimalNumber", p));
  if (animal < 1 || animal > kAnimalCount) return;
  animalData = animalSetting->GetAnimalData(animal);
  ShowAnimalOn(p, animalData.skeletonName, anim);
}

void GameManager::HideCharacter(int p) {
  if (AnimalAnimationController* display = Animal(p)) display->HideAnimal();
}

void GameManager::ShowOpenAnimalPopup() {
  const int count = UserData::GetInt("PlantKindCount");
  for (auto [atCount, animal] : kAnimalUnlocks) {
    // The count must match exactly, so an animal is announced on reaching its number: the 5th kind
    // opens animal 14 and the 6th opens nothing. The counts differ, so at most one entry matches.
    if (count != atCount) continue;
    UserData::openAnimalNumber = animal;
    if (popupController) popupController->OpenPopup(popup::kOpenAnimal);
  }
}

// ---------------------------------------------------------------------------------------------
// The cat's trip

void GameManager::AdventureStartAnimation() {
  // The real trip stores a start time and runs the timer, while the tutorial's only shows a fixed
  // text. The walk that follows is common to both.
  if (UserData::GetFlag("TutorialEnd"))
    AdventureStart();
  else
    TutorialAdventureStart();
  if (catA) catA->StartWalk();
  Later(2.0f, &GameManager::ShowAdventureStartObject, /*realTime=*/true);
}

void GameManager::AdventureStart() {
  const engine::DateTime now = LocalNow();
  UserData::SetTime("AdventureStartTime", now);
  UserData::SetString("AdventerState", "Now");
  // Must be stored before Init, which may write a length shortened by the feather over it; storing
  // it afterwards would undo that.
  UserData::SetInt("AdventureRecoveryUnitSeconds", FINISH_ADVENTURE_TIME);
  adventureStartDT = UserData::GetTime("AdventureStartTime").value_or(now);
  if (adventureTimeC) {
    adventureTimeC->Init(adventureStartDT, UserData::GetInt("AdventureRecoveryUnitSeconds"));
    adventureTimeC->readWait = true;
  }
  // The start popup stored the seed too; a game closed before this tick knows no destination
  // any more, and must not overwrite it.
  if (UserData::stageNumber != 0)
    UserData::SetInt("GetSeedNumber", GetSeedNumber(UserData::stageNumber, UserData::optionNumber));
}

void GameManager::ShowAdventureStartObject() {
  SetShown("ComeBackTime", true);
}

// The state stays "Finish" during the two seconds of walking. If the game closes in that time,
// SetUpCat plays the return again on the next load.
void GameManager::AdventureFinishAnimation() {
  SetShown("ComeBackTime", false);
  if (catA) catA->FinishWalk();
  Later(2.0f, &GameManager::ShowAdventureFinishObject, /*realTime=*/true);
}

void GameManager::ShowAdventureFinishObject() {
  SetShown("CatFukidashi", true);
  // From here a tap on the cat opens the finish popup, and a reload shows the balloon straight
  // away without the walk.
  UserData::SetString("AdventerState", "ShowFinishAnimation");
}

int GameManager::TripSeed(int destination, int food) {
  // Destination d (maps 2-7) brings seed d + 1, with its cheaper food (item d + 6) seed d + 7,
  // with its dearer food (item d + 12) seed d + 13.
  const int d = destination;
  // For destination 3, no food gives seed 4, item 9 gives seed 10 and item 15 gives seed 16. Any
  // other food or destination gives 0, meaning no seed.
  if (d < 2 || d > 7) return 0;
  if (food == 0) return d + 1;
  if (food == d + 6) return d + 7;
  if (food == d + 12) return d + 13;
  return 0;
}

int GameManager::GetSeedNumber(int _placeNumber, int _optionNumber) {
  // A pair the start popup never offers keeps the seed last decided.
  if (int seed = TripSeed(_placeNumber, _optionNumber)) seedNumber = seed;
  return seedNumber;
}

void GameManager::AdventureFinish() {
  // The first four trips have fixed rewards: one seed, one plus a gold seed, two plus fertilizer,
  // then one. Any other count draws each part by chance.
  switch (UserData::GetInt("GoAdventureCount")) {
    case 1:
      UserData::getSeedCount = 1;
      break;
    case 2:
      UserData::getSeedCount = 1;
      UserData::getGoldSeed = true;
      break;
    case 3:
      UserData::getSeedCount = 2;
      UserData::getFertilizer = true;
      break;
    case 4:
      UserData::getSeedCount = 1;
      break;
    default:
      GetSeedCount();
      GetGoldSeed();
      GetFertilizerSeed();
  }
}

void GameManager::GetSeedCount() {
  UserData::getSeedCount = engine::Random::Range(1, 11) <= 3 ? 2 : 1;
}

void GameManager::GetGoldSeed() {
  // Only raises the flag; a miss leaves getGoldSeed as it was. GetFertilizerSeed works in the same
  // way.
  if (engine::Random::Range(1, 11) <= 2) UserData::getGoldSeed = true;
}

void GameManager::GetFertilizerSeed() {
  if (engine::Random::Range(1, 11) <= 2) UserData::getFertilizer = true;
}

// ---------------------------------------------------------------------------------------------
// Tutorial requests

void GameManager::TutorialRequests() {
  // In this order; each handled request is cleared.
  struct Request {
    bool* flag;
    void (GameManager::*handle)();
  };
  // The table holds addresses of static flags and member functions but no instance, so one copy
  // serves any manager.
  static const Request requests[] = {
      {&UserData::tutorialGrowStart, &GameManager::TutorialGrowStart},
      {&UserData::tutorialAdventureStart, &GameManager::AdventureStartAnimation},
      {&UserData::tutorialAdventureFinish, &GameManager::AdventureFinishAnimation},
      {&UserData::tutorialGetSeed, &GameManager::TutorialGetSeedAfter},
      {&UserData::tutorialGrowFinish, &GameManager::TutorialGrowFinish},
      {&UserData::tutorialHarvest, &GameManager::TutorialHarvestAnimation},
  };
  // More than one request can be served in a tick, start before finish. Each flag is cleared only
  // after its handler returns, so a handler cannot raise its own flag again for the next tick.
  for (const Request& r : requests) {
    if (!*r.flag) continue;
    (this->*r.handle)();
    *r.flag = false;
  }
}

void GameManager::TutorialGrowStart() {
  // Stages a growth at place 1 with seed, animal and plant 1. Nothing is written to the save and
  // no timer starts, which is why the remaining time is a fixed text.
  if (!seedSetting || !animalSetting || !plantSetting) return;
  seedData = seedSetting->GetSeedData(1);
  SetShown("PlantFukidashi1", true);
  SetText(growTime1TM, "植物完成まで\n0時間15分");
  SetShown("Grow1", false);
  animalData = animalSetting->GetAnimalData(1);
  ShowAnimalOn(1, animalData.skeletonName, "Grow");
  ShowPlantPicture(1, 1, 1, plant1AS.get());
}

void GameManager::TutorialAdventureStart() {
  SetText(adventuerTimeTM, "ネコが戻るまで\n3時間00分");
  // Unlike the staged growth, the seed the cat will bring is really decided and stored here.
  UserData::SetInt("GetSeedNumber", GetSeedNumber(UserData::stageNumber, UserData::optionNumber));
  if (TutorialController* tutorial = Tutorial()) tutorial->ShowTutorial();
}

void GameManager::TutorialGetSeedAfter() {
  SetShown("CatFukidashi", false);
  if (catA) catA->Wait();
  UserData::tutorialGetSeed = false;
  // Scrolling and the scene buttons are refused while isAnimation is set.
  UserData::isAnimation = false;
}

void GameManager::TutorialGrowFinish() {
  if (!animalSetting || !plantSetting) return;
  SetShown("PlantFukidashi1", false);
  SetShown("Harvest1", true);
  // The animal of the staged growth, also when the garden was reloaded since it was shown.
  if (animalData.id == 0) animalData = animalSetting->GetAnimalData(1);
  ShowAnimalOn(1, animalData.skeletonName, "Happy");
  ShowPlantPicture(1, 1, 4, plant1AS.get());
}

void GameManager::TutorialHarvestAnimation() {
  if (!seedSetting) return;
  seedData = seedSetting->GetSeedData(1);
  // Counts plant 1 as found only once, so the normal harvest of the same plant later does not
  // raise PlantKindCount again.
  if (!UserData::GetFlag("OpenPlant1")) {
    UserData::SetFlag("OpenPlant1", true);
    UserData::SetInt("PlantKindCount", UserData::GetInt("PlantKindCount") + 1);
    ShowOpenAnimalPopup();
  }
  // Pays the flat hourlyPrice, as HarvestAnimation does for seeds up to 3. Here the label is
  // updated at once rather than after a second.
  const int coins = UserData::GetInt("Coin") + seedData.hourlyPrice;
  HideCharacter(1);
  SetShown("Plant1", false);
  SetShown("Harvest1", false);
  SetShown("Grow1", true);
  DropCoins(1);
  UserData::SetInt("Coin", coins);
  UpCoin();
  Later(2.0f, &GameManager::ShowTutorialStep34);
}

void GameManager::ShowTutorialStep34() {
  if (TutorialController* tutorial = Tutorial()) tutorial->ShowTutorial();
}

// ---------------------------------------------------------------------------------------------
// The video reward, the review prompt and the ending

void GameManager::MovieFinishAction() {
  // The reward is applied once the video has left the screen.
  if (UserData::isRewardedAd) return;
  const std::string& action = UserData::movieFinishAction;
  // Rewards are mostly passed on as flags: AdventureTimeController, for one, sees
  // ShowMovieAdventerReturn at its next check and ends the trip. An unknown action grants nothing
  // but still clears the state below.
  if (action == "adventure") {
    UserData::SetFlag("ShowMovieAdventerReturn", true);
  } else if (action == "grow1" || action == "grow2") {
    UserData::SetFlag(Place("ShowMovieGrowShortened", action == "grow1" ? 1 : 2), true);
  } else if (action == "bird") {
    if (popupController) popupController->OpenPopup(popup::kGetFertilizerAfter);
  }
  AdController::showAd = false;
  // Update calls this for as long as watchMovie is set, so clearing it keeps the reward from being
  // granted again on the next tick.
  AdController::watchMovie = false;
}

void GameManager::ShowReviewPopup() {
  engine::Log("レビュー");
  if (UserData::GetFlag("NotShowReview")) return;
  // HarvestAnimation schedules this only when a new plant was found, so each of these counts comes
  // up once. None of them is also an animal unlock count, so the two popups do not meet.
  const int count = UserData::GetInt("PlantKindCount");
  if ((count == 7 || count == 12 || count == 21) && popupController)
    popupController->OpenPopup(popup::kReviewFirst);
}

void GameManager::StartEnding() {
  SetShown("AllPlantAnimation", true);
  // Blocks taps, moves between screens and scene buttons as an open popup would. ShowEnding is
  // refused too until the flag is lowered.
  UserData::showPopup = true;
}

void GameManager::ShowEnding() {
  if (UserData::showPopup) return;
  ChangeScene("ClearScene");
}

}  // namespace mirumoa
