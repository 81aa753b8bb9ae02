/*
 * Registers the four content tables under the names that scene files use, so it has to run before
 * a scene that carries one of them is loaded.
 */
#include "content/content_components.h"

#include "content/animal_setting.h"
#include "content/item_setting.h"
#include "content/plant_setting.h"
#include "content/seed_setting.h"
#include "engine/scene/loader.h"

namespace mirumoa {

void RegisterContentComponents() {
  engine::ComponentRegistry::Register<SeedSetting>("SeedSetting");
  engine::ComponentRegistry::Register<AnimalSetting>("AnimalSetting");
  engine::ComponentRegistry::Register<ItemSetting>("ItemSetting");
  engine::ComponentRegistry::Register<PlantSetting>("PlantSetting");
}

}  // namespace mirumoa
