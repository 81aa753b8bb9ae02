/*
 * Turns pointer events into a shade on the graphic and a click, which invokes the named handler
 * first and the listeners after it. The handler's owner is searched for afresh at each click, and
 * Validate uses the same search, so a name passes only if a component can be found for it.
 * SetPressed keeps the pressed flag and the saved colour in step, and OnDisable goes through it so
 * a button disabled in mid-press gets its colour back.
 */
#include "engine/input/button.h"

#include <functional>

#include "engine/device/log.h"
#include "engine/render/graphic.h"
#include "engine/scene/game_object.h"
#include "engine/scene/loader.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kPressedShade = 0.78f;

Component* WithHandler(const GameObject& o, const std::string& name) {
  for (auto& c : o.Components())
    if (c->HasHandler(name)) return c.get();
  return nullptr;
}

// Depth first, each object before its children, so the first match in drawing order of the
// branches wins.
Component* SearchTree(const GameObject& o, const std::string& name) {
  if (Component* c = WithHandler(o, name)) return c;
  for (auto& child : o.Children())
    if (Component* c = SearchTree(*child, name)) return c;
  return nullptr;
}

}  // namespace

bool Button::Handles(PointerEventKind kind) const {
  return kind == PointerEventKind::kDown || kind == PointerEventKind::kUp ||
         kind == PointerEventKind::kClick;
}

void Button::OnPointer(PointerEventKind kind, const PointerEvent&) {
  if (!interactable_) return;
  if (kind == PointerEventKind::kDown) SetPressed(true);
  if (kind == PointerEventKind::kUp) SetPressed(false);
  if (kind != PointerEventKind::kClick) return;
  if (!handler_.empty()) {
    if (Component* owner = FindHandlerOwner())
      owner->InvokeHandler(handler_, argument_);
    else
      LogError("button " + gameObject().Name() + ": no handler " + handler_);
  }
  // Runs over a copy, since a listener may add another and reallocate the vector being walked.
  for (auto& listener : std::vector(listeners_)) listener();
}

void Button::SetPressed(bool pressed) {
  // A repeated press would save the darkened colour as the rest colour and darken it again: 1
  // would become 0.78, then about 0.61.
  if (pressed == pressed_) return;
  Graphic* g = gameObject().GetComponent<Graphic>();
  if (pressed && g) restColor_ = g->GetColor();
  pressed_ = pressed;
  if (!g) return;
  // Only the shade is ours: a colour set by the game while pressed is what it returns to.
  if (pressed) {
    Color c = restColor_;
    g->SetColor({c.r * kPressedShade, c.g * kPressedShade, c.b * kPressedShade, c.a});
  } else {
    // Alpha comes from the graphic as it is now, so a fade that ran during the press is kept.
    Color now = g->GetColor();
    g->SetColor({restColor_.r, restColor_.g, restColor_.b, now.a});
  }
}

void Button::OnDisable() {
  SetPressed(false);
}

Component* Button::FindHandlerOwner() const {
  // Up through the parents first. While a file is being built its objects are not in the world
  // yet, so its own objects and its other roots come before the world's.
  const GameObject* top = &gameObject();
  for (const GameObject* o = top; o; o = o->Parent()) {
    if (Component* c = WithHandler(*o, handler_)) return c;
    top = o;
  }
  if (Component* c = SearchTree(*top, handler_)) return c;
  for (const GameObject* root : Loader::RootsBeingChecked())
    if (Component* c = SearchTree(*root, handler_)) return c;
  for (auto& root : gameObject().world().Roots())
    if (Component* c = SearchTree(*root, handler_)) return c;
  return nullptr;
}

void Button::Configure(Properties& p) {
  interactable_ = p.Bool("interactable").value_or(interactable_);
  handler_ = p.String("onClick").value_or(handler_);
  argument_ = p.String("argument").value_or(argument_);
}

std::optional<std::string> Button::Validate() {
  if (handler_.empty() || FindHandlerOwner()) return std::nullopt;
  return "Button: no component has the handler " + handler_;
}

}  // namespace engine
