/*
 * Runs the two popups around the rewarded video: one offers it, the other pays the reward. The
 * offer passes MovieAction::kBird to BuyWithVideo and closes only if that returns true. The paying
 * popup reads UserData::movieFinishAction to tell the shop's video from the bird's, once to lay
 * out the pictures and again when OK is tapped, which is when the counts go up.
 */
#include "shop/get_fertilizer_controller.h"

#include <algorithm>

#include "core/recovery_time.h"
#include "core/user_data.h"
#include "engine/scene/world.h"
#include "popups/grow/bird_controller.h"
#include "services/ad_controller.h"
#include "shop/video_purchase.h"

namespace mirumoa {
namespace {

// A negative stored count is taken as 0 before adding, so -3 becomes 1 and not -2.
void AddOne(const key::Key& key) {
  UserData::SetInt(key, std::max(UserData::GetInt(key), 0) + 1);
}

}  // namespace

GetFertilizerController::GetFertilizerController() {
  AddHandler("OnClickButtonShowAd", [this](const std::string&) { OnClickButtonShowAd(); });
  AddHandler("OnClickButtonNotShowAd", [this](const std::string&) { OnClickButtonNotShowAd(); });
}

engine::Routine GetFertilizerController::OnActiveLayout() {
  Host();
  adController = gameObject().world().FindScript<AdController>("AdController");
  co_await engine::NextFrame();
}

void GetFertilizerController::OnClickButtonShowAd() {
  if (BuyWithVideo(adController, MovieAction::kBird)) Close();
}

void GetFertilizerController::OnClickButtonNotShowAd() {
  PlayTap();
  Close();
}

void GetFertilizerController::SetFlag() {
  UserData::showPopup = false;
}

GetFertilizerAfterController::GetFertilizerAfterController() {
  AddHandler("OnClickButtonOk", [this](const std::string&) { OnClickButtonOk(); });
}

engine::Routine GetFertilizerAfterController::OnActiveLayout() {
  Host();
  // Stays null after the shop's video, so OnClickButtonOk checks it before use.
  if (UserData::movieFinishAction == MovieAction::kBird)
    birdController = gameObject().world().FindScript<BirdController>("BirdController");
  SetGridPosition();
  co_await engine::NextFrame();
}

void GetFertilizerAfterController::SetGridPosition() {
  if (UserData::movieFinishAction == MovieAction::kShop) {
    Object("Fertilizer").transform().SetLocalPosition({0, 0, 0});
    SetShown("Fertilizer", true);
  } else if (UserData::movieFinishAction == MovieAction::kBird) {
    Object("SeedGold").transform().SetLocalPosition({-110, 0, 0});
    Object("Fertilizer").transform().SetLocalPosition({110, 0, 0});
    SetShown("SeedGold", true);
    SetShown("Fertilizer", true);
  }
}

void GetFertilizerAfterController::OnClickButtonOk() {
  // Taken before the saved action is cleared below, and it decides the whole payout.
  const bool bird = UserData::movieFinishAction == MovieAction::kBird;
  UserData::SetString(key::kMovieFinishAction, "");
  AddOne(key::kFertilizerCount);
  if (!UserData::GetFlag(key::kOpenItem(1))) UserData::SetFlag(key::kOpenItem(1), true);
  if (bird) {
    AddOne(key::kSeedCount(2));
    if (!UserData::GetFlag(key::kOpenSeed(2))) UserData::SetFlag(key::kOpenSeed(2), true);
    const engine::DateTime now = LocalNow();
    // One instant is both saved and passed to Init, so the stored time and the bird's own count
    // start from the same moment.
    UserData::SetTime(key::kBirdDT, now);
    if (birdController) {
      birdController->Init(now, BirdController::BIRD_INTERVAL_SECONDS);
      birdController->OutAnimation();
    }
    UserData::SetFlag(key::kShowBird, false);
  }
  Close();
}

}  // namespace mirumoa
