/*
 * Ties the garden together: it binds the scene's buttons, sets the parts up from the stored data
 * and then drives them once a frame. Set-up has to finish before Update does anything, which
 * isRead ensures. Taps mostly just select a place and open a popup; the popup answers through
 * flags in UserData, and Update picks those up on a later tick and passes them to the selected
 * place. The shared showPopup and the tutorial flag decide whether taps count at all.
 */
#include "garden/game_manager.h"

#include <optional>
#include <string>

#include "core/save_keys.h"
#include "core/user_data.h"
#include "engine/device/log.h"
#include "engine/input/button.h"
#include "engine/render/graphic.h"
#include "engine/scene/world.h"
#include "garden/trip_rules.h"
#include "services/ad_controller.h"
#include "services/local_push_notification_controller.h"
#include "ui/black_out_controller.h"
#include "ui/click_event.h"
#include "ui/popup_controller.h"
#include "ui/popup_names.h"
#include "ui/sound.h"

namespace mirumoa {

// The cast names the Component side of this object; a plain *this would also match GardenScene's
// copy constructor.
GameManager::GameManager() : GardenScene(static_cast<const engine::Component&>(*this)) {
  // The place's buttons name their place as text; any other text is a fault of the data, and
  // the tap goes nowhere rather than to a place the player did not tap.
  auto byPlace = [this](const char* handler, void (GameManager::*tap)(int)) {
    // The lambda keeps the handler pointer and not a copy of the text, so byPlace needs names that
    // outlive it, such as the literals below.
    AddHandler(handler, [this, handler, tap](const std::string& argument) {
      if (std::optional<GardenPlace> place = ParsePlace(argument))
        (this->*tap)(PlaceNumber(*place));
      else
        engine::LogError("GameManager: " + std::string(handler) + " names no grow place \"" +
                         argument + "\"");
    });
  };
  byPlace("OnClickGrowPlace", &GameManager::OnClickGrowPlace);
  byPlace("OnClickShowGrowShortened", &GameManager::OnClickShowGrowShortened);
  byPlace("OnClickHarvest", &GameManager::OnClickHarvest);
  BindHandlers<GameManager>({{"OnClickCat", &GameManager::OnClickCat},
                             {"OnClickAdventureReturn", &GameManager::OnClickAdventureReturn},
                             {"OnClickButtonListItem", &GameManager::OnClickButtonListItem},
                             {"OnClickButtonListPlant", &GameManager::OnClickButtonListPlant},
                             {"OnClickButtonMenu", &GameManager::OnClickButtonMenu},
                             {"OnClickButtonShop", &GameManager::OnClickButtonShop}});
}

int GameManager::TripSeed(int destination, int food) {
  // The namespace is needed: unqualified, the name would find this method again and recurse
  // without end.
  return mirumoa::TripSeed(destination, food);
}

// ---------------------------------------------------------------------------------------------
// Set-up

engine::Routine GameManager::OnActiveLayout() {
  LocalPushNotificationController::AllClear();
  FindSceneObjects();
  if (engine::GameObject* input = gameObject().world().Find("InputController"))
    if (auto* flicks = input->GetComponent<InputController>()) flicks->GM = this;
  if (engine::GameObject* ending = Object("EndingBackground"))
    ClickEvent::SetOnClickEvent(
        *ending, [this] { ShowEnding(); }, false, 0);
  // Has to come before the set-ups below, which read the stored data: on a first run trip_.SetUp
  // then finds "Wait" already there.
  DefaultValue();
  UpCoin();
  scroll_.PlaceWrapper();
  trip_.SetUp();
  collection_.ResumeEnding();
  place1_.SetUp();
  place2_.SetUp();
  video_.ResumeOwedReward();
  scroll_.ShowNewPlaceArrow();
  scroll_.ShowPlaceNumber();
  if (adController) {
    adController->HideBottomBanner();
    adController->HideRectangleBanner();
    adController->HideCompanyBanner();
  }
  // Opens Update, so no part is polled before all of them are set up.
  isRead = true;
  co_await engine::NextFrame();
}

void GameManager::DefaultValue() {
  // Without this check each opening of the garden would put the coins and the first seed's count
  // back to their starting values.
  if (UserData::GetFlag(key::kDefaultValue)) return;
  UserData::SetInt(key::kCoin, DEFAULT_COIN);
  UserData::SetFlag(key::kOpenSeed(1), true);
  UserData::SetInt(key::kSeedCount(1), 100000);
  UserData::SetFlag(key::kOpenAnimal(1), true);
  UserData::SetAdventureState(AdventureState::kWait);
  // Last, so an interrupted first run writes the defaults again.
  UserData::SetFlag(key::kDefaultValue, true);
}

// ---------------------------------------------------------------------------------------------
// The frame tick

GrowPlace* GameManager::SelectedPlace() {
  const int selected = UserData::selectPlaceNumber;
  // Any number but 1 and 2, such as 0, gives null, and the hand-overs in Update are then skipped.
  return selected == 1 || selected == 2 ? &Place(selected) : nullptr;
}

void GameManager::Update() {
  if (!isRead) return;
  if (UserData::GetFlag(key::kTutorialEnd)) {
    trip_.Poll();
    GrowPlace* selected = SelectedPlace();
    // A popup's hand-over to the place it selected; a flag for another place waits until that
    // place is selected again.
    if (selected && UserData::GetFlag(key::kGrowStart(selected->Number()))) {
      selected->GrowStart();
      // Cleared so the next tick does not start the same growth again.
      UserData::SetFlag(key::kGrowStart(selected->Number()), false);
    }
    // Both places are polled whichever is selected, and after GrowStart, so a growth begun in this
    // tick is already there for them.
    place1_.Poll();
    place2_.Poll();
    if (selected && UserData::GetFlag(key::kHearvest(selected->Number()))) {
      UserData::SetFlag(key::kHearvest(selected->Number()), false);
      selected->HarvestAnimation();
    }
  } else {
    // Until the tutorial ends neither the trip nor the places are polled; only its own requests
    // are served.
    tutorial_.TutorialRequests();
  }
  // Counts down the lock that a scene button sets. Once the time falls below zero it is refilled
  // with 0.7 s for the next press and the buttons work again.
  if (isPushReload) {
    pastTime -= static_cast<float>(gameObject().world().DeltaTime());
    if (pastTime < 0) {
      pastTime = 0.7f;
      isPushReload = false;
    }
  }
  // Stands outside the tutorial branch, so a watched video is handled during the tutorial too.
  if (AdController::watchMovie) video_.MovieFinishAction();
  // While a popup is open the garden behind it takes no touches.
  const bool touchable = !UserData::showPopup;
  // Written anew on each tick, so touches return on the first tick after showPopup is cleared,
  // with no call needed from the popup.
  for (engine::Image* image : {shopIM, harvest1IM, harvest2IM, listItemIM, listPlantIM, menuIM})
    if (image) image->SetRaycastTarget(touchable);
  for (engine::Button* handler : {birdET, catET})
    if (handler) handler->SetEnabled(touchable);
}

// ---------------------------------------------------------------------------------------------
// Taps

bool GameManager::TapRefused() const {
  // Checked again in the tap handlers because the touch switches in Update follow showPopup only,
  // and not the tutorial.
  return UserData::showPopup || !UserData::GetFlag(key::kTutorialEnd);
}

void GameManager::OnClickGrowPlace(int place) {
  if (TapRefused()) return;
  // Stored before the popup opens, since Update later looks for the popup's answer only under the
  // selected place's number.
  UserData::selectPlaceNumber = place;
  if (popupController) popupController->OpenPopup(popup::kGrowStart);
}

void GameManager::OnClickShowGrowShortened(int place) {
  if (TapRefused()) return;
  UserData::selectPlaceNumber = place;
  if (popupController) popupController->OpenPopup(popup::kGrowShortened);
}

void GameManager::OnClickHarvest(int place) {
  if (TapRefused()) return;
  UserData::selectPlaceNumber = place;
  if (popupController) popupController->OpenPopup(popup::kHarvest);
}

void GameManager::OnClickCat() {
  if (TapRefused()) return;
  trip_.OnTap();
}

void GameManager::OnClickAdventureReturn() {
  if (TapRefused()) return;
  if (popupController) popupController->OpenPopup(popup::kAdventureReturn);
}

bool GameManager::SceneButtonRefused() const {
  // Stricter than TapRefused: it also refuses while the cat walks, during a blackout and shortly
  // after another scene button, as each of these would be cut off or doubled by a change of scene.
  return UserData::showPopup || isPushReload || UserData::isAnimation ||
         BlackOutController::isBlackOuting || !UserData::GetFlag(key::kTutorialEnd);
}

void GameManager::ChangeSceneByButton(const std::string& sceneName) {
  if (SceneButtonRefused()) return;
  // Set before the change is asked for, so a second quick press is refused and cannot ask for
  // another scene.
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

}  // namespace mirumoa
