/*
 * Sets up the shop scene, shows the coins and carries on after a rewarded video. OnActiveLayout
 * indexes the canvas's objects by name, keeps those it needs and hides the ad banners. Update
 * watches the static AdController::watchMovie and, while it is set, calls MovieFinishAction, which
 * brings the music back and opens the reward popup for the shop's video. ShowPurchase redraws the
 * list and the coins from UserData.
 */
#include "shop/shop_manager.h"

#include "core/user_data.h"
#include "engine/device/analytics.h"
#include "engine/device/log.h"
#include "engine/device/services.h"
#include "engine/input/scroll_view.h"
#include "engine/render/graphic.h"
#include "engine/scene/world.h"
#include "services/ad_controller.h"
#include "shop/shop_list_controller.h"
#include "ui/black_out_controller.h"
#include "ui/popup_controller.h"
#include "ui/popup_names.h"
#include "ui/sound.h"

namespace mirumoa {

ShopManager::ShopManager() {
  AddHandler("OnClickButtonBack", [this](const std::string&) { OnClickButtonBack(); });
}

engine::Routine ShopManager::OnActiveLayout() {
  if (engine::Analytics* analytics = engine::Device().analytics) analytics->Event("Shop");
  engine::World& world = gameObject().world();
  if (engine::GameObject* canvas = world.Find("CanvasShop"))
    ObjectController::GetAllObjects(*canvas);
  else
    engine::LogError("ShopManager: the shop has no CanvasShop");
  GO = ObjectController::ObjectGO;
  // Logs a name that is not in the index and returns null; the member it would have filled then
  // stays null.
  auto find = [this](const char* name) -> engine::GameObject* {
    auto found = GO->find(name);
    if (found != GO->end()) return found->second;
    engine::LogError(std::string("ShopManager: the shop has no ") + name);
    return nullptr;
  };
  if (engine::GameObject* host = find("Popup"))
    popupController = host->GetComponent<PopupController>();
  if (engine::GameObject* ads = world.Find("AdController"))
    adController = ads->GetComponent<AdController>();
  if (engine::GameObject* list = find("ShopScroll"))
    scrollRect = list->GetComponent<engine::ScrollView>();
  if (engine::GameObject* coins = find("CoinCountText"))
    coinCountTM = coins->GetComponent<engine::Label>();
  // The list cannot be scrolled vertically during the tutorial, when only item 1's row answers a
  // click.
  if (!UserData::GetFlag(key::kTutorialEnd) && scrollRect) scrollRect->SetVertical(false);
  OverwriteCoinCount();
  if (adController) {
    adController->HideBottomBanner();
    adController->HideRectangleBanner();
    adController->HideCompanyBanner();
  }
  co_await engine::NextFrame();
}

void ShopManager::Update() {
  if (AdController::watchMovie) MovieFinishAction();
}

void ShopManager::MovieFinishAction() {
  // The reward is applied once the video has left the screen.
  if (UserData::isRewardedAd) return;
  Sound::StopAllSE();
  Sound::PlayBGM("game", 1);
  if (UserData::movieFinishAction == MovieAction::kShop) ShowMovieAfterGetFertilizer();
  AdController::showAd = false;
  // Clearing watchMovie makes the follow-up run once instead of every frame. The early return
  // above leaves it set, so Update tries again on the next frame.
  AdController::watchMovie = false;
}

void ShopManager::ShowMovieAfterGetFertilizer() {
  if (popupController) popupController->OpenPopup(popup::kGetFertilizerAfter);
}

void ShopManager::OverwriteCoinCount() {
  if (coinCountTM) coinCountTM->SetText(std::to_string(UserData::GetInt(key::kCoin)));
}

void ShopManager::ShowPurchase() {
  if (engine::GameObject* o = gameObject().world().Find("Content"))
    if (auto* list = o->GetComponent<ShopListController>()) list->SetList();
  OverwriteCoinCount();
}

void ShopManager::OnClickButtonBack() {
  // During the tutorial Back works at step 13 alone; at step 12 the tap does nothing and makes no
  // sound.
  if (!UserData::GetFlag(key::kTutorialEnd) && UserData::tutorialStep != 13) return;
  if (BlackOutController::isBlackOuting) return;
  Sound::PlaySE("tap", 1);
  ChangeScene("GameScene");
}

}  // namespace mirumoa
