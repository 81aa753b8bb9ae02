/*
 * Offers two ways to hurry a growth and keeps that offer current while it is on screen.
 * OnActiveLayout binds the scene parts, then SetTime picks the place and its timer, which
 * ChangeButtonText needs to work out the price; isRead then lets Update run. On a tick, Update
 * either closes the popup because the growth is over or refreshes the price and the button looks.
 * The tap handlers check the rules again for themselves, then leave a request in UserData or with
 * AdController and close.
 */
#include "popups/grow/grow_shortened_controller.h"

#include "content/seed_setting.h"
#include "core/user_data.h"
#include "engine/render/graphic.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"
#include "garden/grow_plant_time_controller.h"
#include "services/ad_controller.h"
#include "ui/popup_controller.h"
#include "ui/popup_names.h"

namespace mirumoa {
namespace {

constexpr const char* kEnabledColor = "#4292a1ff";
constexpr const char* kDisabledColor = "#646464ff";

}  // namespace

GrowShortenedController::GrowShortenedController() {
  AddHandler("OnClickUseCoin", [this](const std::string&) { OnClickUseCoin(); });
  AddHandler("OnClickShowAd", [this](const std::string&) { OnClickShowAd(); });
  AddHandler("OnClickButtonBatsu", [this](const std::string&) { OnClickButtonBatsu(); });
}

int GrowShortenedController::CoinPrice(int remainingSeconds) {
  // Integer division drops the partial minute: 59 s costs 0 + 1 = 1 coin and 60 s costs 1 + 1 = 2.
  // With the added one, a price worked out from zero or more seconds is at least 1, so useCoin 0
  // can stand for "no price yet".
  return remainingSeconds / 60 + 1;
}

std::string GrowShortenedController::VideoOffer(int growTime, int shortTime) {
  // The limit itself counts as short: 3605 gets the finishing text, while 3606 with a shortTime of
  // 1800 offers 1800 / 60 = 30 minutes.
  if (growTime <= kVideoFinishesAtSeconds) return "広告を見てすぐ成長させる";
  return "広告を見て" + std::to_string(shortTime / 60) + "分成長させる";
}

engine::Routine GrowShortenedController::OnActiveLayout() {
  engine::World& world = gameObject().world();
  popupController = &Host();
  adController = world.FindScript<AdController>("AdController");
  seedSetting = world.FindScript<SeedSetting>("SeedSetting");
  growTimeTM = &Text("GrowTimeText");
  useCoinTM = &Text("UseCoinText");
  shortTimeTM = &Text("ShortTimeText");
  buttonCoinTM = &Text("ButtonCoinText");
  buttonAdTM = &Text("ButtonAdText");
  buttonUseCoinIM = &Picture("UseCoin");
  buttonShowAdIM = &Picture("ShowAd");

  // The tutorial's staged growth stores no seed: its blank record offers the whole growth.
  const int seed = UserData::GetInt(key::kUseSeedNumber(UserData::selectPlaceNumber));
  seedData = seed != 0 && seedSetting ? seedSetting->GetSeedData(seed) : SeedSettingBase{};
  if (UserData::GetFlag(key::kTutorialEnd)) {
    // SetTime comes first because ChangeButtonText reads the timer pointer it stores, and the
    // kShortTime lookup below reads placeNumber.
    SetTime(UserData::selectPlaceNumber);
    // The price is shown, and asked, from the first frame the popup is up.
    ChangeButtonText();
  }
  shortTimeTM->SetText(
      VideoOffer(seedData.growTime, UserData::GetInt(key::kShortTime(placeNumber))));
  // Set last, so Update touches no label or image before the pointers above are bound.
  isRead = true;
  co_return;
}

bool GrowShortenedController::GrowthUnderWay() const {
  // This also turns away placeNumber 0, its value until SetTime runs, so taps that arrive before
  // the setup are refused.
  if (placeNumber != 1 && placeNumber != 2) return false;
  return UserData::GetInt(key::kGrowPlantNumber(placeNumber)) != 0 &&
         !UserData::GetFlag(key::kGrowFinish(placeNumber));
}

GrowPlantTimeController* GrowShortenedController::Timer(int place) const {
  return place == 1 ? growPlantTime1C : place == 2 ? growPlantTime2C : nullptr;
}

void GrowShortenedController::SetTime(int _growPlaceNumber) {
  placeNumber = _growPlaceNumber;
  engine::World& world = gameObject().world();
  if (placeNumber == 1)
    growPlantTime1C = world.FindScript<GrowPlantTimeController>("GrowPlant1Controller");
  else if (placeNumber == 2)
    growPlantTime2C = world.FindScript<GrowPlantTimeController>("GrowPlant2Controller");
  if (GrowPlantTimeController* timer = Timer(placeNumber))
    growTimeTM->SetText(timer->GetRestRecoveryTimeLabel());
}

void GrowShortenedController::Update() {
  if (!isRead) return;
  // The growth finished (by time, or a video's reward) while the popup was open: nothing is left
  // to hurry, and the garden shows it grown.
  if (UserData::GetFlag(key::kTutorialEnd) && !GrowthUnderWay()) {
    // Cleared before Hide, so a further tick during the close returns early instead of closing
    // again.
    isRead = false;
    Hide();
    return;
  }
  ChangeButtonText();
  // Strict, to agree with OnClickUseCoin: at a price of 61, 61 coins look disabled and 62 look
  // enabled.
  const bool coinsEnough = useCoin < UserData::GetInt(key::kCoin);
  ChangeColor("coin", coinsEnough ? kEnabledColor : kDisabledColor);
  LabelLooksEnabled(buttonCoinTM, coinsEnough);
  const bool videoUsed = UserData::GetFlag(key::kShowAdGrow(placeNumber));
  ChangeColor("ad", videoUsed ? kDisabledColor : kEnabledColor);
  LabelLooksEnabled(buttonAdTM, !videoUsed);
}

void GrowShortenedController::ChangeButtonText() {
  if (!UserData::GetFlag(key::kTutorialEnd)) {
    growTimeTM->SetText("15分");
    useCoinTM->SetText("0個を使ってすぐ成長させる");
    return;
  }
  const int place = UserData::selectPlaceNumber;
  GrowPlantTimeController* timer = Timer(place);
  // Until the timer's readWait is set, the texts and useCoin keep their values; a useCoin still at
  // 0 makes OnClickUseCoin refuse.
  if (!timer || !timer->readWait) return;
  growTimeTM->SetText(timer->GetRestRecoveryTimeLabel());
  useCoin = CoinPrice(UserData::GetInt(key::kGrowRemainingTime(place)));
  useCoinTM->SetText(std::to_string(useCoin) + "個を使ってすぐ成長させる");
}

void GrowShortenedController::ChangeColor(const std::string& _name, const std::string& _color) {
  engine::Image* image = _name == "coin" ? buttonUseCoinIM
                         : _name == "ad" ? buttonShowAdIM
                                         : nullptr;
  if (!image) return;
  if (std::optional<engine::Color> color = engine::ParseHexColor(_color)) image->SetColor(*color);
}

void GrowShortenedController::LabelLooksEnabled(engine::Label* label, bool enabled) {
  // A disabled look only: the button still takes taps and its handler applies the real rule.
  label->SetColor({1, 1, 1, enabled ? 1.0f : 0.5f});
}

void GrowShortenedController::OnClickUseCoin() {
  if (!UserData::GetFlag(key::kTutorialEnd)) return;
  // Nothing is bought before its price is known, nor for a growth that is over.
  if (useCoin < 1 || !GrowthUnderWay()) return;
  const int coins = UserData::GetInt(key::kCoin);
  if (coins <= useCoin) {
    // Paying needs more coins than the price; the notice takes this popup's place.
    Open(popup::kNoMoney);
    return;
  }
  PlayTap();
  // The price is taken and the request flag raised in the same call, so a charge comes with its
  // request. The growth's own keys are not touched here.
  UserData::SetInt(key::kCoin, coins - useCoin);
  UserData::SetFlag(key::kUseCoinGrow(placeNumber), true);
  Hide();
}

void GrowShortenedController::OnClickShowAd() {
  if (!UserData::GetFlag(key::kTutorialEnd)) return;
  const std::optional<MovieAction> video = GrowMovieAction(placeNumber);
  if (!video || !GrowthUnderWay()) return;
  if (UserData::GetFlag(key::kShowAdGrow(placeNumber))) return;  // one video a growth
  PlayTap();
  if (adController) adController->ShowMovieAdFor(*video);
  Hide();
}

void GrowShortenedController::OnClickButtonBatsu() {
  if (!UserData::GetFlag(key::kTutorialEnd)) return;
  PlayTap();
  Hide();
}

void GrowShortenedController::Hide() {
  Close();
}

}  // namespace mirumoa
