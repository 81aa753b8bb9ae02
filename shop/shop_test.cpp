/*
 * Tests the shop on its real scene: which rows are listed, what a purchase does to coins and
 * flags, how the bag's notices follow each other and what the tutorial blocks. Purchases and taps
 * are made by calling the controllers' methods directly, without pointer input, and results are
 * read from UserData and the live objects. The fixture marks the tutorial as finished; the
 * tutorial test takes that back before opening the shop.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "app/game.h"
#include "core/fake_devices.h"
#include "core/user_data.h"
#include "engine/device/log.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"
#include "shop/buy_item_controller.h"
#include "shop/shop_list_controller.h"
#include "tests/support/test_world.h"
#include "ui/popup_controller.h"
#include "ui/popup_names.h"

namespace mirumoa {
namespace {

class ShopTest : public testing::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    // Set after the base SetUp, which forgets the game's state.
    UserData::SetFlag(key::kTutorialEnd, true);
  }

  void OpenShop() {
    world_.LoadScene("ShopScene");
    Frames(3);
    ASSERT_NE(world_.Find("Content"), nullptr) << "the shop did not open";
  }
  std::vector<int> Rows() const {
    std::vector<int> ids;
    // Destroyed rows may still be among the children, so they are skipped; the ids come in child
    // order.
    for (const auto& row : world_.Find("Content")->Children())
      if (!row->IsDestroyed()) ids.push_back(row->GetComponent<ShopList>()->id);
    return ids;
  }
  std::string OpenPopupName() const {
    for (const auto& child : world_.Find("Popup")->Children())
      if (!child->IsDestroyed()) return child->Name();
    return "";
  }
  // Selects the item before opening, as ShopClickListener does, but passes by its tutorial check.
  // The reference is good only while the popup lives.
  BuyItemController& OpenBuy(int item) {
    UserData::selectDetailNumber = item;
    world_.Find("Popup")->GetComponent<PopupController>()->OpenPopup(popup::kBuyItem);
    Frames(2);
    return *world_.Find("Popup_BuyItem(Clone)")->GetComponent<BuyItemController>();
  }
};

TEST_F(ShopTest, OwnedItemsLeaveTheListFoodComesWithTheBag) {
  OpenShop();
  // Items 8 to 19 are absent because the bag, item 21, is not owned yet.
  EXPECT_EQ(Rows(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 20, 21, 22}));
  EXPECT_NE(world_.Find("ShopList22"), nullptr);
  UserData::SetFlag(key::kOpenItem(1), true);  // fertilizer had: it stays
  UserData::SetFlag(key::kOpenItem(3), true);
  UserData::SetFlag(key::kOpenItem(21), true);
  // Item 9 is owned before it was ever listed, so the bag brings in 8 and 10 to 19 without it.
  UserData::SetFlag(key::kOpenItem(9), true);
  world_.Find("Content")->GetComponent<ShopListController>()->SetList();
  Frames(1);
  EXPECT_EQ(Rows(), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                      20, 22}));
}

TEST_F(ShopTest, ABuyTakesThePriceWhenThereAreEnoughCoinsOnce) {
  struct Case {
    const char* what;
    int item, coins;
    bool bought;
    const char* popupAfter;
  } const cases[] = {
      {"exactly the price", 2, 20, true, "Popup_BuyItemAfter(Clone)"},
      {"one coin short", 22, 2999, false, ""},
      {"plenty", 20, 5000, true, "Popup_BuyItemAfter(Clone)"},
      {"damaged coins", 5, -100, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops what the previous case saved, the tutorial flag included, which is why that is set
    // again.
    UserData::Reset();
    UserData::SetFlag(key::kTutorialEnd, true);
    UserData::SetInt(key::kCoin, c.coins);
    OpenShop();
    BuyItemController& buy = OpenBuy(c.item);
    const int price = buy.itemData.price;
    buy.OnClickBuyItem();
    // No frame runs between the two calls. A second charge would leave coins - 2 * price and fail
    // the coin check below.
    buy.OnClickBuyItem();  // a quick second tap
    Frames(2);
    EXPECT_EQ(UserData::GetFlag(key::kOpenItem(c.item)), c.bought);
    EXPECT_EQ(UserData::GetInt(key::kCoin), c.bought ? c.coins - price : c.coins);
    // Too few coins leads to the no-money notice, when its template is there.
    if (c.bought) {
      EXPECT_EQ(OpenPopupName(), c.popupAfter);
    }
    const std::vector<int> rows = Rows();
    EXPECT_EQ(std::count(rows.begin(), rows.end(), c.item), c.bought ? 0 : 1);
  }
}

TEST_F(ShopTest, TheBagsConfirmationLeadsToItsNoticeAndKeepsThePopupFlagUp) {
  UserData::SetInt(key::kCoin, 600);
  OpenShop();
  OpenBuy(21).OnClickBuyItem();
  Frames(2);
  auto* after = world_.Find("Popup_BuyItemAfter(Clone)")->GetComponent<BuyItemAfterController>();
  after->OnClickButtonOK();
  Frames(1);
  EXPECT_EQ(OpenPopupName(), "Popup_NewItem(Clone)");
  // One notice replaces the other, so the flag has to stay up between them and fall only after the
  // last OK.
  EXPECT_TRUE(UserData::showPopup);
  EXPECT_EQ(UserData::selectDetailNumber, 0);
  world_.Find("Popup_NewItem(Clone)")->GetComponent<NewItemController>()->OnClickButtonOK();
  Frames(1);
  EXPECT_FALSE(UserData::showPopup) << "the purchase's notices hand the shop back at once";
}

TEST_F(ShopTest, DuringTheTutorialOnlyTheFertilizerRowOpens) {
  UserData::SetFlag(key::kTutorialEnd, false);
  OpenShop();
  // Row 2 goes first, while no popup is open, so an empty name shows that its click was ignored.
  // Row 1 then shows that a click does open one.
  auto* map = world_.Find("ShopList2")->GetComponent<ShopClickListener>();
  map->OnPointerClick({});
  EXPECT_EQ(OpenPopupName(), "");
  world_.Find("ShopList1")->GetComponent<ShopClickListener>()->OnPointerClick({});
  EXPECT_EQ(OpenPopupName(), "Popup_BuyItem(Clone)");
  EXPECT_EQ(UserData::selectDetailNumber, 1);
}

}  // namespace
}  // namespace mirumoa
