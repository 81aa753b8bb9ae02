#pragma once

#include <string>

#include "content/content_records.h"
#include "ui/popup_base.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace mirumoa {

class AdController;
class GrowPlantTimeController;
class PopupController;
class SeedSetting;

// "Popup_GrowShortened": hurries the growth of one grow place, by coins (finished now) or by a
// rewarded video (half the seed's grow time off, or finished for short seeds). It only records
// the request; the place's timer applies it on its next tick. During the tutorial it shows fixed
// texts and its buttons wait for the tutorial's own steps.
class GrowShortenedController : public PopupBase {
 public:
  // A seed growing at most this long is finished by a video rather than shortened.
  static constexpr int kVideoFinishesAtSeconds = 3605;

  GrowShortenedController();

  int placeNumber = 0;
  int useCoin = 0;
  bool isRead = false;
  SeedSettingBase seedData;
  PopupController* popupController = nullptr;
  AdController* adController = nullptr;
  SeedSetting* seedSetting = nullptr;
  GrowPlantTimeController* growPlantTime1C = nullptr;
  GrowPlantTimeController* growPlantTime2C = nullptr;
  engine::Label *growTimeTM = nullptr, *useCoinTM = nullptr, *shortTimeTM = nullptr,
                *buttonCoinTM = nullptr, *buttonAdTM = nullptr;
  engine::Image *buttonUseCoinIM = nullptr, *buttonShowAdIM = nullptr;

  engine::Routine OnActiveLayout() override;
  void SetTime(int _growPlaceNumber);
  void ChangeButtonText();
  // Tints "coin" or "ad" (the button's image) with a "#rrggbbaa" colour; anything else does
  // nothing.
  void ChangeColor(const std::string& _name, const std::string& _color);
  void OnClickUseCoin();
  void OnClickShowAd();
  void OnClickButtonBatsu();
  void Hide();

  // The coin price of finishing a growth with `remainingSeconds` left: a coin per full minute,
  // and one more.
  static int CoinPrice(int remainingSeconds);
  // The video offer for a seed that grows `growTime` seconds and loses `shortTime` to a video.
  static std::string VideoOffer(int growTime, int shortTime);

 protected:
  void Update() override;

 private:
  GrowPlantTimeController* Timer(int place) const;
  // The place's growth runs and can still be hurried.
  bool GrowthUnderWay() const;
  static void LabelLooksEnabled(engine::Label* label, bool enabled);
};

}  // namespace mirumoa
