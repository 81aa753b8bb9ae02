/*
 * Builds the shop's rows and turns a click on one into its buy popup. Start finds the ItemSetting
 * and calls SetList, which clears the old rows, filters the items by their saved open flags and
 * fills a new template instance through ShopList::SetItem for each one left. The row keeps its
 * item id, and ShopClickListener passes that id on through UserData::selectDetailNumber. SetList
 * can be called again after a purchase, since it reads the flags afresh.
 */
#include "shop/shop_list_controller.h"

#include "content/item_setting.h"
#include "core/user_data.h"
#include "engine/device/log.h"
#include "engine/render/graphic.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"
#include "engine/text/text_renderer.h"
#include "ui/popup_controller.h"
#include "ui/popup_names.h"

namespace mirumoa {
namespace {

PopupController* FindHost(engine::World& world) {
  engine::GameObject* host = world.Find("Popup");
  return host ? host->GetComponent<PopupController>() : nullptr;
}

// Logs and returns null when the child or its component is absent, so SetItem tests each pointer
// and fills in what the row does have.
template <typename T>
T* Part(engine::GameObject& row, const char* name) {
  engine::GameObject* part = row.Find(name);
  T* component = part ? part->GetComponent<T>() : nullptr;
  if (!component) engine::LogError(std::string("ShopList: the row has no ") + name);
  return component;
}

// The price is right-aligned and as wide as its digits: its coin sits just before the first
// digit, so the two read as one price whatever its length.
void PlaceCoinBesidePrice(engine::Transform& coin, const engine::Label& price) {
  constexpr float kGap = 6;
  const engine::Transform& box = price.transform();
  // With x 100, width 80 and pivot 0.5 the right edge is 100 + 0.5 * 80 = 140. Digits 30 wide and
  // a coin 20 wide then put the coin at 140 - 30 - 6 - 10 = 94, which takes the coin's pivot to be
  // its middle.
  const float right = box.AnchoredPosition().x + (1 - box.Pivot().x) * box.Size().x;
  const float digits = engine::MeasureText(price.Text(), price.Style()).x;
  const float coinHalf = coin.Size().x / 2;
  coin.SetAnchoredPosition({right - digits - kGap - coinHalf, box.AnchoredPosition().y});
}

}  // namespace

void ShopListController::Start() {
  contentRectTransform = &transform();
  if (engine::GameObject* items = gameObject().world().Find("ItemSetting"))
    itemSetting = items->GetComponent<ItemSetting>();
  SetList();
}

void ShopListController::HideList() {
  for (const auto& child : gameObject().Children()) child->Destroy();
}

void ShopListController::SetList() {
  HideList();
  if (!itemSetting) {
    engine::LogError("ShopListController: the shop has no ItemSetting");
    return;
  }
  // Flag 21 is the bag. Once it is set, item 21 itself drops out by the first test below and the
  // option items not yet owned come in.
  const bool bag = UserData::GetFlag(key::kOpenItem(21));
  for (const auto& [id, item] : itemSetting->itemSettingDeta()) {
    if (item.type != "fertilizer" && UserData::GetFlag(key::kOpenItem(id))) continue;
    if (item.type == "option" && !bag) continue;
    engine::Loader::Instance row =
        engine::Loader::Instantiate(gameObject().world(), kRowTemplate, &gameObject());
    // A failed row ends the build, as all rows share one template; those already made stay.
    if (!row.object) {
      engine::LogError("ShopListController: " + row.error);
      return;
    }
    if (auto* shopList = row.object->GetComponent<ShopList>())
      shopList->SetItem(id, item.name, item.description, item.price, item.type);
    row.object->SetName("ShopList" + std::to_string(id));
  }
}

void ShopList::SetItem(int _id, const std::string& _name, const std::string& _description,
                       int _price, const std::string& _type) {
  popupController = FindHost(gameObject().world());
  objectAS = std::make_unique<AtlasSprite>("Images/ObjectTexture");
  uiAS = std::make_unique<AtlasSprite>("Images/UITexture");
  id = _id;
  baseIM = Part<engine::Image>(gameObject(), "BaseImage");
  itemIM = Part<engine::Image>(gameObject(), "ItemImage");
  nameTM = Part<engine::Label>(gameObject(), "NameText");
  descriptionTM = Part<engine::Label>(gameObject(), "DescriptionText");
  priceTM = Part<engine::Label>(gameObject(), "PriceText");
  if (itemIM) {
    itemIM->SetSprite(objectAS->GetSprite("Item" + std::to_string(id)));
    itemIM->SetNativeSize();
  }
  if (nameTM) nameTM->SetText(_name);
  if (descriptionTM) descriptionTM->SetText(_description);
  // Fertilizer is never sold for coins: its row says how it is had instead of a price of 0.
  if (priceTM) priceTM->SetText(_type == "fertilizer" ? kVideoPrice : std::to_string(_price));
  // Must follow the price's SetText, because the coin's place is measured from that text.
  if (engine::GameObject* coin = gameObject().Find("PriceCoin")) {
    if (_type == "fertilizer") {
      coin->SetActive(false);
    } else if (priceTM) {
      PlaceCoinBesidePrice(coin->transform(), *priceTM);
    }
  }
  // Any type other than stage or option, fertilizer included, gets the pink base.
  const char* base = _type == "stage"    ? "Shop_ListBaseYellow"
                     : _type == "option" ? "Shop_ListBaseGreen"
                                         : "Shop_ListBasePink";
  if (baseIM) baseIM->SetSprite(uiAS->GetSprite(base));
}

void ShopClickListener::OnPointer(engine::PointerEventKind, const engine::PointerEvent& event) {
  OnPointerClick(event);
}

void ShopClickListener::OnPointerClick(const engine::PointerEvent&) {
  popupController = FindHost(gameObject().world());
  if (!shopList) shopList = gameObject().GetComponent<ShopList>();
  if (!popupController || !shopList) return;
  if (!UserData::GetFlag(key::kTutorialEnd) && shopList->id != 1) return;
  // Stored before opening, so the choice is already in place when the popup's own code runs.
  UserData::selectDetailNumber = shopList->id;
  popupController->OpenPopup(popup::kBuyItem);
}

}  // namespace mirumoa
