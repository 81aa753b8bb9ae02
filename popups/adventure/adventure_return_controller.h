#pragma once

#include "ui/popup_base.h"

namespace mirumoa {

class AdController;
class AdventureTimeController;

// "Popup_AdventureReturn": while the cat is away, the time left and two ways to call it back at
// once, for coins (one per started minute left, plus one) or for a rewarded video. The price and
// the buttons' looks follow the clock while the popup is open.
class AdventureReturnController : public PopupBase {
 public:
  AdventureReturnController();

  AdController* adController = nullptr;
  AdventureTimeController* adventureTimeC = nullptr;
  int useCoin = 0;
  bool isRead = false;

  engine::Routine OnActiveLayout() override;
  void SetTime();
  void ChangeColor(const std::string& _name, const std::string& _color);
  void OnClickUseCoin();
  void OnClickShowAd();
  void OnClickButtonBatsu();

 protected:
  void Update() override;

 private:
  // After the tutorial the buttons act only on a trip under way.
  bool TripUnderWay() const;
};

}  // namespace mirumoa
