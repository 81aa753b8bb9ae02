#pragma once

#include "ui/popup_base.h"

namespace mirumoa {

// "Popup_SelectFertilizer": use fertilizer on the growth being prepared, or not. Nothing is
// spent here; the grow start popup spends it on Start.
class SelectFertilizerController : public PopupBase {
 public:
  SelectFertilizerController();

  engine::Label* fertilizerCountTM = nullptr;

  engine::Routine OnActiveLayout() override;
  void OnClickUseFertilizer();
  void OnClickNoUseFertilizer();
  void OnClickButtonBatsu();
  // Back to the grow start popup.
  void Hide();

  // The fertilizer in stock; a damaged negative count is none.
  static int Stock();
};

// "Popup_Deselection": both slots of the grow start popup are filled; Reset empties them all,
// x goes back unchanged.
class DeselectionController : public PopupBase {
 public:
  DeselectionController();

  engine::Routine OnActiveLayout() override;
  void OnClickReset();
  void Hide();
};

}  // namespace mirumoa
