/*
 * Pairs each engine component type with the name it is found under in the component registry, the
 * scroll components through a function of their own. The calls only fill the registry, so this has
 * to run before anything looks a component up by name.
 */
#include "engine/app/engine_components.h"

#include "engine/ads/house_ads.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/input/box_collider.h"
#include "engine/input/button.h"
#include "engine/input/flick_gesture.h"
#include "engine/input/scroll_view.h"
#include "engine/input/show_on_click.h"
#include "engine/input/transform_gesture.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/scene/loader.h"
#include "engine/tween/keyed_animator.h"

namespace engine {

void RegisterEngineComponents() {
  ComponentRegistry::Register<Canvas>("Canvas");
  ComponentRegistry::Register<Image>("Image");
  // The registered name need not match the class: data asks for "Text" and gets a Label. Changing
  // the string breaks data that uses it, while renaming the class does not.
  ComponentRegistry::Register<Label>("Text");
  ComponentRegistry::Register<Button>("Button");
  ComponentRegistry::Register<BoxCollider>("BoxCollider");
  ComponentRegistry::Register<FlickGesture>("FlickGesture");
  ComponentRegistry::Register<anim::SkeletonAnimation>("SkeletonAnimation");
  ComponentRegistry::Register<HouseAdLayer>("HouseAdLayer");
  ComponentRegistry::Register<TransformGesture>("TransformGesture");
  ComponentRegistry::Register<ShowOnClick>("ShowOnClick");
  ComponentRegistry::Register<Animator>("Animator");
  RegisterScrollComponents();
}

}  // namespace engine
