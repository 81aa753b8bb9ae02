#pragma once

#include "ui/layout_controller.h"
#include "ui/object_controller.h"
#include "ui/purchase_view.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

namespace mirumoa {

class AdController;
class PopupController;

// The shop scene: the coins held and the list of what can still be bought; the way back to the
// garden. A fertilizer video started here is finished by the shop's own frame tick.
class ShopManager : public LayoutController, public PurchaseView {
 public:
  ShopManager();

  ObjectIndex GO;
  PopupController* popupController = nullptr;
  AdController* adController = nullptr;
  engine::Label* coinCountTM = nullptr;
  engine::ScrollView* scrollRect = nullptr;

  engine::Routine OnActiveLayout() override;
  void MovieFinishAction();
  void ShowMovieAfterGetFertilizer();
  void OverwriteCoinCount();
  void ShowPurchase() override;
  void OnClickButtonBack();

 protected:
  void Update() override;
};

}  // namespace mirumoa
