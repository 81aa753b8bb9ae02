#include "garden/game_manager.h"

#include "core/user_data.h"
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

GameManager::GameManager() : GardenScene(static_cast<const engine::Component&>(*this)) {
  auto place = [](const std::string& argument) { return argument == "2" ? 2 : 1; };
  AddHandler("OnClickGrowPlace",
             [this, place](const std::string& a) { OnClickGrowPlace(place(a)); });
  AddHandler("OnClickShowGrowShortened",
             [this, place](const std::string& a) { OnClickShowGrowShortened(place(a)); });
  AddHandler("OnClickHarvest", [this, place](const std::string& a) { OnClickHarvest(place(a)); });
  BindHandlers<GameManager>({{"OnClickCat", &GameManager::OnClickCat},
                             {"OnClickAdventureReturn", &GameManager::OnClickAdventureReturn},
                             {"OnClickButtonListItem", &GameManager::OnClickButtonListItem},
                             {"OnClickButtonListPlant", &GameManager::OnClickButtonListPlant},
                             {"OnClickButtonMenu", &GameManager::OnClickButtonMenu},
                             {"OnClickButtonShop", &GameManager::OnClickButtonShop}});
}

int GameManager::TripSeed(int destination, int food) {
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
  DefaultValue();
  UpCoin();
  scroll_.PlaceWrapper();
  trip_.SetUp();
  place1_.SetUp();
  place2_.SetUp();
  scroll_.ShowNewPlaceArrow();
  scroll_.ShowPlaceNumber();
  if (adController) {
    adController->HideBottomBanner();
    adController->HideRectangleBanner();
    adController->HideCompanyBanner();
  }
  isRead = true;
  co_await engine::NextFrame();
}

void GameManager::DefaultValue() {
  if (UserData::GetFlag("DefaultValue")) return;
  UserData::SetInt("Coin", DEFAULT_COIN);
  UserData::SetFlag("OpenSeed1", true);
  UserData::SetInt("SeedCount1", 100000);
  UserData::SetFlag("OpenAnimal1", true);
  UserData::SetString("AdventerState", "Wait");
  // Last, so an interrupted first run writes the defaults again.
  UserData::SetFlag("DefaultValue", true);
}

// ---------------------------------------------------------------------------------------------
// The frame tick

GrowPlace* GameManager::SelectedPlace() {
  const int selected = UserData::selectPlaceNumber;
  return selected == 1 || selected == 2 ? &Place(selected) : nullptr;
}

void GameManager::Update() {
  if (!isRead) return;
  if (UserData::GetFlag("TutorialEnd")) {
    trip_.Poll();
    GrowPlace* selected = SelectedPlace();
    // A popup's hand-over to the place it selected; a flag for another place waits until that
    // place is selected again.
    if (selected && UserData::GetFlag(NumberedKey("GrowStart", selected->Number()))) {
      selected->GrowStart();
      UserData::SetFlag(NumberedKey("GrowStart", selected->Number()), false);
    }
    place1_.Poll();
    place2_.Poll();
    if (selected && UserData::GetFlag(NumberedKey("Hearvest", selected->Number()))) {
      UserData::SetFlag(NumberedKey("Hearvest", selected->Number()), false);
      selected->HarvestAnimation();
    }
  } else {
    tutorial_.TutorialRequests();
  }
  if (isPushReload) {
    pastTime -= static_cast<float>(gameObject().world().DeltaTime());
    if (pastTime < 0) {
      pastTime = 0.7f;
      isPushReload = false;
    }
  }
  if (AdController::watchMovie) video_.MovieFinishAction();
  // While a popup is open the garden behind it takes no touches.
  const bool touchable = !UserData::showPopup;
  for (engine::Image* image : {shopIM, harvest1IM, harvest2IM, listItemIM, listPlantIM, menuIM})
    if (image) image->SetRaycastTarget(touchable);
  for (engine::Button* handler : {birdET, catET})
    if (handler) handler->SetEnabled(touchable);
}

// ---------------------------------------------------------------------------------------------
// Taps

bool GameManager::TapRefused() const {
  return UserData::showPopup || !UserData::GetFlag("TutorialEnd");
}

void GameManager::OnClickGrowPlace(int place) {
  if (TapRefused()) return;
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
  return UserData::showPopup || isPushReload || UserData::isAnimation ||
         BlackOutController::isBlackOuting || !UserData::GetFlag("TutorialEnd");
}

void GameManager::ChangeSceneByButton(const std::string& sceneName) {
  if (SceneButtonRefused()) return;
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
