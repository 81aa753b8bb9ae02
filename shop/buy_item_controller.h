#pragma once

#include <memory>

#include "content/content_records.h"
#include "ui/atlas_sprite.h"
#include "ui/popup_base.h"

namespace mirumoa {

class AdController;
class ItemSetting;
class ShopListController;
class ShopManager;

// "Popup_BuyItem": an item of the shop with its price and the coins held. Buying takes the
// price (having exactly the price is enough) and records the item; the fertilizer is offered
// for a rewarded video instead.
class BuyItemController : public PopupBase {
 public:
  BuyItemController();

  AdController* adController = nullptr;
  std::unique_ptr<AtlasSprite> objectAS;
  ShopManager* shopManager = nullptr;
  ShopListController* shopListController = nullptr;
  ItemSetting* itemSetting = nullptr;
  ItemSettingBase itemData;
  // A purchase is under way: a second tap on Buy does nothing.
  bool isRead = false;

  engine::Routine OnActiveLayout() override;
  void OnClickBuyItem();
  void OnClickButtonAd();
  void OnClickButtonBatsu();
  void ChangeColor(const std::string& _color);
  void Hide();
};

// "Popup_BuyItemAfter": what was just bought.
class BuyItemAfterController : public PopupBase {
 public:
  BuyItemAfterController();

  std::unique_ptr<AtlasSprite> objectAS;
  ItemSettingBase itemData;

  engine::Routine OnActiveLayout() override;
  void OnClickButtonOK();
  void Hide();
};

// "Popup_NewItem": the bag opens food for the cat's trips.
class NewItemController : public PopupBase {
 public:
  NewItemController();
  void OnClickButtonOK();
  void Hide();
};

}  // namespace mirumoa
