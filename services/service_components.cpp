/*
 * Registers AdController and CustomVP under the type names by which scene data asks for a
 * component.
 */
#include "services/service_components.h"

#include "engine/scene/loader.h"
#include "services/ad_controller.h"
#include "services/custom_vp.h"

namespace mirumoa {

void RegisterServiceComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<AdController>("AdController");
  ComponentRegistry::Register<CustomVP>("CustomVP");
}

}  // namespace mirumoa
