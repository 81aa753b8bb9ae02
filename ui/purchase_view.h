#pragma once

namespace mirumoa {

// A screen that shows what can be bought and the coins held, redrawn after a purchase made
// outside its own popups: the tutorial buys the first item for the player. The shop implements
// it; the tutorial, which the garden calls and so sits below the shop, reaches the shop only
// through this.
class PurchaseView {
 public:
  // Rebuilds the list of what can still be bought and shows the coins now held.
  virtual void ShowPurchase() = 0;

 protected:
  ~PurchaseView() = default;
};

}  // namespace mirumoa
