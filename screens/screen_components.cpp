/*
 * Ties the type names written in scene and template data to the component classes of the screens,
 * so that the loader can create them by name. It has to run before data naming any of these types
 * is built.
 */
#include "screens/screen_components.h"

#include "engine/scene/loader.h"
#include "screens/clear_manager.h"
#include "screens/end_animation_controller.h"
#include "screens/ending_animation.h"
#include "screens/how_to_view.h"
#include "screens/menu_manager.h"
#include "screens/petal_fall.h"
#include "screens/review_controller.h"
#include "screens/title_manager.h"
#include "screens/tutorial_controller.h"
#include "screens/twinkle.h"

namespace mirumoa {

void RegisterScreenComponents() {
  using engine::ComponentRegistry;
  // The string is what the data files refer to, so changing one means changing the files that use
  // it; the class name in the angle brackets can change freely.
  ComponentRegistry::Register<TitleManager>("TitleManager");
  ComponentRegistry::Register<Twinkle>("Twinkle");
  ComponentRegistry::Register<TutorialController>("TutorialController");
  ComponentRegistry::Register<TutorialStep>("TutorialStep");
  ComponentRegistry::Register<MenuManager>("MenuManager");
  ComponentRegistry::Register<HowToView>("HowToView");
  ComponentRegistry::Register<ClearManager>("ClearManager");
  ComponentRegistry::Register<EndAnimationController>("EndAnimationController");
  ComponentRegistry::Register<EndingAnimation>("EndingAnimation");
  ComponentRegistry::Register<PetalFall>("PetalFall");
  // One registration covers all three review popups, which share this controller.
  ComponentRegistry::Register<ReviewController>("ReviewController");
}

}  // namespace mirumoa
