/*
 * Binds the framework's component classes to the names that scene and template files use for them,
 * and registers the palette colours along with them. It has to run before a file that uses one of
 * these names is loaded.
 */
#include "ui/framework_components.h"

#include "engine/scene/loader.h"
#include "ui/black_out_controller.h"
#include "ui/button_action.h"
#include "ui/canvas_size_ajust.h"
#include "ui/click_event_base.h"
#include "ui/input_controller.h"
#include "ui/palette.h"
#include "ui/popup_controller.h"

namespace mirumoa {

void RegisterFrameworkComponents() {
  using engine::ComponentRegistry;
  // The string is what data files refer to, so changing one breaks the files that use it.
  ComponentRegistry::Register<BlackOutController>("BlackOutController");
  ComponentRegistry::Register<CanvasSizeAjust>("CanvasSizeAjust");
  ComponentRegistry::Register<PopupController>("PopupController");
  // Only the five concrete kinds are registered; their base has a protected constructor.
  ComponentRegistry::Register<OnPointerClickEvent>("OnPointerClickEvent");
  ComponentRegistry::Register<OnPointerPressEvent>("OnPointerPressEvent");
  ComponentRegistry::Register<OnPointerUpEvent>("OnPointerUpEvent");
  ComponentRegistry::Register<OnPointerEnterEvent>("OnPointerEnterEvent");
  ComponentRegistry::Register<OnPointerExitEvent>("OnPointerExitEvent");
  ComponentRegistry::Register<ButtonAction>("ButtonAction");
  ComponentRegistry::Register<InputController>("InputController");
  RegisterPaletteColours();
}

}  // namespace mirumoa
