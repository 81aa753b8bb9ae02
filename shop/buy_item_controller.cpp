/*
 * Runs the shop's purchase popups, which pass the chosen item along in
 * UserData::selectDetailNumber. The first popup shows the item and either takes coins or asks for
 * a video. After a coin purchase it opens the second, which looks the same number up again and
 * sets it to 0 on closing. Item 21 brings up a third popup on the way out. OnActiveLayout fills a
 * popup in before its button handlers have an item to act on.
 */
#include "shop/buy_item_controller.h"

#include "content/item_setting.h"
#include "core/user_data.h"
#include "engine/device/log.h"
#include "engine/render/graphic.h"
#include "engine/scene/world.h"
#include "services/ad_controller.h"
#include "shop/shop_list_controller.h"
#include "shop/shop_manager.h"
#include "shop/video_purchase.h"
#include "ui/popup_names.h"
#include "ui/sound.h"

namespace mirumoa {
namespace {

// The item a popup of the purchase shows, or nothing when the hand-over names none.
std::optional<ItemSettingBase> SelectedItem(engine::World& world) {
  // The id is checked against the table before the item is fetched. A missing script or an unknown
  // id is logged and gives nothing, on which both callers close their popup.
  auto* items = world.FindScript<ItemSetting>("ItemSetting");
  const int id = UserData::selectDetailNumber;
  if (!items || !items->itemSettingDeta().count(id)) {
    engine::LogError("shop: no item " + std::to_string(id) + " to show");
    return std::nullopt;
  }
  return items->GetItemData(id);
}

void ShowItemPicture(engine::Image& picture, const AtlasSprite& atlas, int id) {
  // Pictures are found by id: item 21 uses the sprite "Item21".
  picture.SetSprite(atlas.GetSprite("Item" + std::to_string(id)));
  picture.SetNativeSize();
}

}  // namespace

BuyItemController::BuyItemController() {
  AddHandler("OnClickBuyItem", [this](const std::string&) { OnClickBuyItem(); });
  AddHandler("OnClickButtonAd", [this](const std::string&) { OnClickButtonAd(); });
  AddHandler("OnClickButtonBatsu", [this](const std::string&) { OnClickButtonBatsu(); });
}

engine::Routine BuyItemController::OnActiveLayout() {
  engine::World& world = gameObject().world();
  adController = world.FindScript<AdController>("AdController");
  objectAS = std::make_unique<AtlasSprite>("Images/ObjectTexture");
  Host();
  shopManager = world.FindScript<ShopManager>("ShopManager");
  shopListController = world.FindScript<ShopListController>("Content");
  itemSetting = world.FindScript<ItemSetting>("ItemSetting");
  std::optional<ItemSettingBase> item = SelectedItem(world);
  if (!item) {
    Hide();
    co_return;
  }
  itemData = *item;
  ShowItemPicture(Picture("ItemImage"), *objectAS, itemData.id);
  SetText("NameText", itemData.name);
  SetText("DescriptionText", itemData.description);
  SetText("PriceText", std::to_string(itemData.price));
  SetText("CoinCountText", std::to_string(UserData::GetInt(key::kCoin)));
  if (itemData.id == 1) {
    // Paid for with a video, not coins: neither the price nor the coins held have a say, and
    // the window closes up without them.
    SetShown("ButtonAd", true);
    SetShown("Price", false);
    SetShown("Held", false);
  } else {
    SetShown("BuyItem", true);
    // Decides only how the button looks; OnClickBuyItem compares the coins again for itself.
    // Holding exactly the price is enough.
    const bool affordable = UserData::GetInt(key::kCoin) >= itemData.price;
    LookEnabled(Picture("BuyItem"), Text("ButtonBuyText"), affordable);
  }
  co_await engine::NextFrame();
}

// Item 1 is turned away because it is paid for with a video, and id 0 because it stands for no
// selection.
void BuyItemController::OnClickBuyItem() {
  // A second tap of a double tap may still reach the popup as it goes away.
  if (isRead || gameObject().IsDestroyed() || itemData.id == 0 || itemData.id == 1) return;
  isRead = true;
  const int coins = UserData::GetInt(key::kCoin);
  // A damaged price never sells an item for nothing or for a negative sum.
  if (itemData.price < 0 || coins < itemData.price) {
    // Nothing has been taken or recorded yet, so a refusal leaves coins and items as they were.
    Open(popup::kNoMoney);
    Hide();
    return;
  }
  Sound::PlaySE("buyItem", 1);
  // With 500 coins and a price of 120, 380 are stored. The coins and the item's flag are written
  // before the list and the coin display are refreshed, which would otherwise still show the old
  // state.
  UserData::SetInt(key::kCoin, coins - itemData.price);
  const key::Key owned = key::kOpenItem(itemData.id);
  if (!UserData::GetFlag(owned)) UserData::SetFlag(owned, true);
  // Both scripts were looked up by name when the popup opened and may be null; the purchase counts
  // without them.
  if (shopListController) shopListController->SetList();
  if (shopManager) shopManager->OverwriteCoinCount();
  // selectDetailNumber is left as it is, since the next popup reads it to name the item.
  Open(popup::kBuyItemAfter);
  Hide();
}

void BuyItemController::OnClickButtonAd() {
  // The popup closes only if the video request was accepted; otherwise it stays open for another
  // try.
  if (BuyWithVideo(adController, MovieAction::kShop)) Hide();
}

void BuyItemController::OnClickButtonBatsu() {
  // Until the tutorial has ended the close button does nothing, not even play its tap sound.
  if (!UserData::GetFlag(key::kTutorialEnd)) return;
  PlayTap();
  Hide();
}

void BuyItemController::ChangeColor(const std::string& _color) {
  Tint(Picture("BuyItem"), _color);
}

void BuyItemController::Hide() {
  // Lowered on every way out, including the refusal for too few coins.
  isRead = false;
  CloseAtOnce();
}

BuyItemAfterController::BuyItemAfterController() {
  AddHandler("OnClickButtonOK", [this](const std::string&) { OnClickButtonOK(); });
}

engine::Routine BuyItemAfterController::OnActiveLayout() {
  objectAS = std::make_unique<AtlasSprite>("Images/ObjectTexture");
  Host();
  std::optional<ItemSettingBase> item = SelectedItem(gameObject().world());
  if (!item) {
    Hide();
    co_return;
  }
  itemData = *item;
  ShowItemPicture(Picture("ItemImage"), *objectAS, itemData.id);
  SetText("DescriptionText", itemData.name + "を購入しました");
  co_await engine::NextFrame();
}

void BuyItemAfterController::OnClickButtonOK() {
  PlayTap();
  // The number has to be read before Hide, which sets it to 0.
  if (UserData::selectDetailNumber == 21) Open(popup::kNewItem);
  Hide();
}

void BuyItemAfterController::Hide() {
  // Clears the hand-over, also when no item was found, so a finished purchase is not shown again.
  UserData::selectDetailNumber = 0;
  CloseAtOnce();
}

NewItemController::NewItemController() {
  AddHandler("OnClickButtonOK", [this](const std::string&) { OnClickButtonOK(); });
}

// The selection needs no clearing here: the popup that opened this one did so as it closed.
void NewItemController::OnClickButtonOK() {
  PlayTap();
  Hide();
}

void NewItemController::Hide() {
  CloseAtOnce();
}

}  // namespace mirumoa
