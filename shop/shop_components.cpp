/*
 * Registers the shop's component classes with the engine's registry, each under a string equal to
 * its class name.
 */
#include "shop/shop_components.h"

#include "engine/scene/loader.h"
#include "shop/buy_item_controller.h"
#include "shop/get_fertilizer_controller.h"
#include "shop/shop_list_controller.h"
#include "shop/shop_manager.h"

namespace mirumoa {

// The scene and templates refer to these strings, so a renamed class must keep its old string
// unless that data changes with it.
void RegisterShopComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<ShopManager>("ShopManager");
  ComponentRegistry::Register<ShopListController>("ShopListController");
  ComponentRegistry::Register<ShopList>("ShopList");
  ComponentRegistry::Register<ShopClickListener>("ShopClickListener");
  ComponentRegistry::Register<BuyItemController>("BuyItemController");
  ComponentRegistry::Register<BuyItemAfterController>("BuyItemAfterController");
  ComponentRegistry::Register<NewItemController>("NewItemController");
  ComponentRegistry::Register<GetFertilizerController>("GetFertilizerController");
  ComponentRegistry::Register<GetFertilizerAfterController>("GetFertilizerAfterController");
}

}  // namespace mirumoa
