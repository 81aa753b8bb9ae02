/*
 * Binds the garden's script classes to text names in the engine's component registry, using each
 * class's own name as its key.
 */
#include "garden/garden_components.h"

#include "engine/scene/loader.h"
#include "garden/adventure_time_controller.h"
#include "garden/animal_animation.h"
#include "garden/animal_animation_controller.h"
#include "garden/cat_animation.h"
#include "garden/game_manager.h"
#include "garden/grow_plant_time_controller.h"

namespace mirumoa {

void RegisterGardenComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<GameManager>("GameManager");
  // GardenScene looks up each grow timer by its own type, so the two places need two registered
  // classes and cannot share one.
  ComponentRegistry::Register<GrowPlantTime1Controller>("GrowPlantTime1Controller");
  ComponentRegistry::Register<GrowPlantTime2Controller>("GrowPlantTime2Controller");
  ComponentRegistry::Register<AdventureTimeController>("AdventureTimeController");
  ComponentRegistry::Register<AnimalAnimationController>("AnimalAnimationController");
  ComponentRegistry::Register<AnimalAnimation>("AnimalAnimation");
  ComponentRegistry::Register<CatAnimation>("CatAnimation");
}

}  // namespace mirumoa
