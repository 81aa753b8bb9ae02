/*
 * Ties the class names that data files use to the C++ components of the growing popups and the
 * garden. It keeps no state of its own: one call fills the engine's component registry, and that
 * call has to come before the loading of any scene or prefab that names one of these classes.
 */
#include "popups/grow/grow_components.h"

#include "engine/scene/loader.h"
#include "popups/grow/bird_controller.h"
#include "popups/grow/coin_controller.h"
#include "popups/grow/garden_effects.h"
#include "popups/grow/grow_shortened_controller.h"
#include "popups/grow/grow_start_controller.h"
#include "popups/grow/harvest_controller.h"
#include "popups/grow/notice_controller.h"
#include "popups/grow/select_fertilizer_controller.h"
#include "popups/grow/select_item_controller.h"
#include "popups/grow/select_seed_controller.h"

namespace mirumoa {

void RegisterGrowComponents() {
  using engine::ComponentRegistry;
  // The string is what the data refers to and is independent of the C++ name: a class can be
  // renamed freely while its string stays, but changing a string cuts off the files that use it.
  ComponentRegistry::Register<GrowStartController>("GrowStartController");
  ComponentRegistry::Register<SelectSeedController>("SelectSeedController");
  ComponentRegistry::Register<PopupListSeedController>("PopupListSeedController");
  ComponentRegistry::Register<PopupSeedList>("PopupSeedList");
  ComponentRegistry::Register<SelectFertilizerController>("SelectFertilizerController");
  ComponentRegistry::Register<DeselectionController>("DeselectionController");
  ComponentRegistry::Register<SelectItemController>("SelectItemController");
  ComponentRegistry::Register<PopupListItemController>("PopupListItemController");
  ComponentRegistry::Register<PopupItemList>("PopupItemList");
  ComponentRegistry::Register<HarvestController>("HarvestController");
  ComponentRegistry::Register<CoinController>("CoinController");
  ComponentRegistry::Register<PlantAnimation>("PlantAnimation");
  ComponentRegistry::Register<GrowMarkAnimation>("GrowMarkAnimation");
  ComponentRegistry::Register<ShineAnimation>("ShineAnimation");
  ComponentRegistry::Register<HandAnimation>("HandAnimation");
  ComponentRegistry::Register<BirdController>("BirdController");
  ComponentRegistry::Register<GrowShortenedController>("GrowShortenedController");
  ComponentRegistry::Register<NoMoneyController>("NoMoneyController");
  ComponentRegistry::Register<NoMovieController>("NoMovieController");
}

}  // namespace mirumoa
