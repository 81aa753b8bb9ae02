/*
 * Shows the time left of a running trip and lets the player end it early. OnActiveLayout finds the
 * timer and the first price, then raises isRead, and from then on Update redraws the time, the
 * price and the button colours each frame. The click methods check the trip and the tutorial again
 * for themselves, because the colours only show whether a button will work. Paying does not end
 * the trip here: it leaves a flag in UserData and closes the popup.
 */
#include "popups/adventure/adventure_return_controller.h"

#include "core/user_data.h"
#include "engine/render/graphic.h"
#include "engine/scene/world.h"
#include "garden/adventure_time_controller.h"
#include "services/ad_controller.h"
#include "ui/popup_names.h"

namespace mirumoa {
namespace {

// Joined straight onto the number, so a price of 61 reads as 61 followed by this text.
const std::string kOfferSuffix = "個を使ってすぐ帰らせる";

}  // namespace

AdventureReturnController::AdventureReturnController() {
  AddHandler("OnClickUseCoin", [this](const std::string&) { OnClickUseCoin(); });
  AddHandler("OnClickShowAd", [this](const std::string&) { OnClickShowAd(); });
  AddHandler("OnClickButtonBatsu", [this](const std::string&) { OnClickButtonBatsu(); });
}

// The price must be set before isRead, which lets Update start. In the tutorial the timer is not
// looked up and useCoin stays 0. A scene without an AdController is accepted, one without the
// timer is not.
engine::Routine AdventureReturnController::OnActiveLayout() {
  Host();
  if (engine::GameObject* ads = gameObject().world().Find("AdController"))
    adController = ads->GetComponent<AdController>();
  if (UserData::GetFlag(key::kTutorialEnd)) {
    SetTime();
    // The price is asked from the first frame the popup is up.
    useCoin = UserData::GetInt(key::kAdventureTime) / 60 + 1;
  }
  isRead = true;
  co_await engine::NextFrame();
}

void AdventureReturnController::SetTime() {
  engine::GameObject* timer = gameObject().world().Find("AdventureTimeController");
  adventureTimeC = timer ? timer->GetComponent<AdventureTimeController>() : nullptr;
  if (!adventureTimeC) throw PopupError(gameObject().Name() + ": the scene has no adventure timer");
}

bool AdventureReturnController::TripUnderWay() const {
  return UserData::GetAdventureState() == AdventureState::kNow;
}

void AdventureReturnController::Update() {
  if (!isRead) return;
  if (!UserData::GetFlag(key::kTutorialEnd)) {
    SetText("AdventureTimeText", "3時間00分");
    SetText("UseCoinText", "0" + kOfferSuffix);
    return;
  }
  // The trip ended (by time, or a video's reward) while the popup was open: nothing is left
  // to call back.
  if (!TripUnderWay()) {
    // Clearing isRead stops Update from closing the popup a second time if it runs again.
    Close();
    isRead = false;
    return;
  }
  if (adventureTimeC) SetText("AdventureTimeText", adventureTimeC->GetRestRecoveryTimeLabel());
  // Integer division drops the started minute and the + 1 puts it back: 61 seconds give 1 + 1 = 2.
  // A full 60 seconds also give 2.
  useCoin = UserData::GetInt(key::kAdventureTime) / 60 + 1;
  SetText("UseCoinText", std::to_string(useCoin) + kOfferSuffix);
  // Must stay the exact opposite of the test in OnClickUseCoin, or the button's look and its
  // effect would disagree.
  const bool affordable = useCoin < UserData::GetInt(key::kCoin);
  ChangeColor("coin", affordable ? kEnabledButton : kDisabledButton);
  Text("ButtonUseCoinText").SetColor({1, 1, 1, affordable ? 1.f : 0.5f});
  const bool videoUsed = UserData::GetFlag(key::kAdFinishAdventure);
  ChangeColor("ad", videoUsed ? kDisabledButton : kEnabledButton);
  Text("ButtonUseAdText").SetColor({1, 1, 1, videoUsed ? 0.5f : 1.f});
}

void AdventureReturnController::ChangeColor(const std::string& _name, const std::string& _color) {
  if (_name == "coin")
    Tint(Picture("UseCoin"), _color);
  else if (_name == "ad")
    Tint(Picture("ShowAd"), _color);
}

void AdventureReturnController::OnClickUseCoin() {
  // Nothing is bought before its price is known.
  if (!UserData::GetFlag(key::kTutorialEnd) || !TripUnderWay() || useCoin < 1) return;
  // More coins than the price are needed; exactly the price is not enough.
  if (useCoin >= UserData::GetInt(key::kCoin)) {
    Open(popup::kNoMoney);
    return;
  }
  PlayTap();
  // Subtracts from the stored amount, not from a copy, after the check above has made sure that at
  // least one coin remains.
  UserData::SetInt(key::kCoin, UserData::GetInt(key::kCoin) - useCoin);
  UserData::SetFlag(key::kUseCoinAdventerReturn, true);
  Close();
}

void AdventureReturnController::OnClickShowAd() {
  if (!UserData::GetFlag(key::kTutorialEnd) || !TripUnderWay()) return;
  // One video per trip state: once this flag is set the button is drawn as disabled and a tap does
  // nothing.
  if (UserData::GetFlag(key::kAdFinishAdventure)) return;
  PlayTap();
  // The follow-up "adventure" and its pending flag, then the video.
  if (adController) adController->ShowMovieAdFor(MovieAction::kAdventure);
  Close();
}

void AdventureReturnController::OnClickButtonBatsu() {
  if (!UserData::GetFlag(key::kTutorialEnd)) return;
  PlayTap();
  Close();
}

}  // namespace mirumoa
