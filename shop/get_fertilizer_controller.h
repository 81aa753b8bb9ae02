#pragma once

#include "ui/popup_base.h"

namespace mirumoa {

class AdController;
class BirdController;

// "Popup_GetFertilizer": the visiting bird offers fertilizer and a money seed for a video.
class GetFertilizerController : public PopupBase {
 public:
  GetFertilizerController();

  AdController* adController = nullptr;

  engine::Routine OnActiveLayout() override;
  void OnClickButtonShowAd();
  void OnClickButtonNotShowAd();
  void SetFlag();
};

// "Popup_GetFertilizerAfter": the video's reward, paid on OK: fertilizer from the shop's video;
// fertilizer and a money seed from the bird's, which then flies away for four hours.
class GetFertilizerAfterController : public PopupBase {
 public:
  GetFertilizerAfterController();

  BirdController* birdController = nullptr;

  engine::Routine OnActiveLayout() override;
  void SetGridPosition();
  void OnClickButtonOk();
};

}  // namespace mirumoa
