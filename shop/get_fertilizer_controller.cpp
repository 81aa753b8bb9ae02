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

void AddOne(const char* key) {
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
  if (BuyWithVideo(adController, "bird")) Close();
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
  if (UserData::movieFinishAction == "bird")
    birdController = gameObject().world().FindScript<BirdController>("BirdController");
  SetGridPosition();
  co_await engine::NextFrame();
}

void GetFertilizerAfterController::SetGridPosition() {
  if (UserData::movieFinishAction == "shop") {
    Object("Fertilizer").transform().SetLocalPosition({0, 0, 0});
    SetShown("Fertilizer", true);
  } else if (UserData::movieFinishAction == "bird") {
    Object("SeedGold").transform().SetLocalPosition({-110, 0, 0});
    Object("Fertilizer").transform().SetLocalPosition({110, 0, 0});
    SetShown("SeedGold", true);
    SetShown("Fertilizer", true);
  }
}

void GetFertilizerAfterController::OnClickButtonOk() {
  const bool bird = UserData::movieFinishAction == "bird";
  AddOne("FertilizerCount");
  if (!UserData::GetFlag("OpenItem1")) UserData::SetFlag("OpenItem1", true);
  if (bird) {
    AddOne("SeedCount2");
    if (!UserData::GetFlag("OpenSeed2")) UserData::SetFlag("OpenSeed2", true);
    const engine::DateTime now = LocalNow();
    UserData::SetTime("BirdDT", now);
    if (birdController) {
      birdController->Init(now, BirdController::BIRD_INTERVAL_SECONDS);
      birdController->OutAnimation();
    }
    UserData::SetFlag("ShowBird", false);
  }
  Close();
}

}  // namespace mirumoa
