/*
 * Ties the collection's component classes to the text names by which scenes and templates ask for
 * them. It is one function with one registry entry per class, so it has to run before anything
 * that uses these names is loaded.
 */
#include "collection/collection_components.h"

#include "collection/collection_screens.h"
#include "collection/detail_popups.h"
#include "collection/list_builders.h"
#include "collection/list_controller.h"
#include "collection/list_rows.h"
#include "collection/picture_book.h"
#include "collection/pinch_scaling_manager.h"
#include "collection/scale_image_touch_behavior.h"
#include "engine/scene/loader.h"

namespace mirumoa {

// Each name is a plain string that the compiler does not check against its class. Renaming a class
// leaves the data working as long as the string stays; changing a string means changing the scenes
// and templates that use it.
void RegisterCollectionComponents() {
  using engine::ComponentRegistry;
  // The first five are the CollectionScreen types, whose constructors take no arguments and pick
  // their own layout.
  ComponentRegistry::Register<ListSeedManager>("ListSeedManager");
  ComponentRegistry::Register<ListItemManager>("ListItemManager");
  ComponentRegistry::Register<ListPlantManager>("ListPlantManager");
  ComponentRegistry::Register<ListAnimalManager>("ListAnimalManager");
  ComponentRegistry::Register<DictionaryManager>("DictionaryManager");
  ComponentRegistry::Register<ListSeedController>("ListSeedController");
  ComponentRegistry::Register<ListItemController>("ListItemController");
  ComponentRegistry::Register<ListPlantController>("ListPlantController");
  ComponentRegistry::Register<ListAnimalController>("ListAnimalController");
  // SeedList, ListSeedController and ListSeedManager are three separate types, and likewise for
  // the other kinds, so take care not to swap these look-alike names.
  ComponentRegistry::Register<SeedList>("SeedList");
  ComponentRegistry::Register<ItemList>("ItemList");
  ComponentRegistry::Register<PlantList>("PlantList");
  ComponentRegistry::Register<AnimalList>("AnimalList");
  ComponentRegistry::Register<ListController>("ListController");
  ComponentRegistry::Register<DetailSeedController>("DetailSeedController");
  ComponentRegistry::Register<DetailItemController>("DetailItemController");
  ComponentRegistry::Register<DetailPlantController>("DetailPlantController");
  ComponentRegistry::Register<DetailAnimalController>("DetailAnimalController");
  ComponentRegistry::Register<PinchScalingManager>("PinchScalingManager");
  ComponentRegistry::Register<ScaleImageTouchBehavior>("ScaleImageTouchBehavior");
  ComponentRegistry::Register<PictureBook>("PictureBook");
}

}  // namespace mirumoa
