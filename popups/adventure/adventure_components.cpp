/*
 * Ties the class of each trip popup component to the text name under which the scene loader can
 * create it. It only fills the registry, so it has to run before a template that uses one of these
 * names is loaded.
 */
#include "popups/adventure/adventure_components.h"

#include "engine/scene/loader.h"
#include "popups/adventure/adventure_finish_controller.h"
#include "popups/adventure/adventure_return_controller.h"
#include "popups/adventure/adventure_start_controller.h"
#include "popups/adventure/select_animal_controller.h"

namespace mirumoa {

void RegisterAdventureComponents() {
  using engine::ComponentRegistry;
  // The string is the lookup key and the compiler does not compare it with the class, so renaming
  // a class must leave the string matching the templates.
  ComponentRegistry::Register<AdventureStartController>("AdventureStartController");
  ComponentRegistry::Register<ChangeDestinationController>("ChangeDestinationController");
  ComponentRegistry::Register<NotSelectDestinationController>("NotSelectDestinationController");
  ComponentRegistry::Register<SelectAnimalController>("SelectAnimalController");
  ComponentRegistry::Register<PopupListAnimalController>("PopupListAnimalController");
  ComponentRegistry::Register<PopupAnimalList>("PopupAnimalList");
  ComponentRegistry::Register<AdventureReturnController>("AdventureReturnController");
  ComponentRegistry::Register<AdventureFinishController>("AdventureFinishController");
  ComponentRegistry::Register<OpenAnimalController>("OpenAnimalController");
}

}  // namespace mirumoa
