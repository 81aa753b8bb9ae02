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

Component* WithHandler(const GameObject& o, const std::string& name) {
  for (auto& c : o.Components())
    if (c->HasHandler(name)) return c.get();
  return nullptr;
}

// The first component with the handler below `o` on an object `file` built (any file when 0).
Component* SearchTree(const GameObject& o, const std::string& name, uint64_t file,
                      const GameObject** found = nullptr) {
  if (file == 0 || o.DataFile() == file)
    if (Component* c = WithHandler(o, name)) {
      if (found) *found = &o;
      return c;
    }
  for (auto& child : o.Children())
    if (Component* c = SearchTree(*child, name, file, found)) return c;
  return nullptr;
}

std::string PathOf(const GameObject& o) {
  std::string path = o.Name();
  for (const GameObject* p = o.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
  return path;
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
  return FindHandlerOwner(gameObject().DataFile());
}

// Up through the parents first, then the rest of the objects in reach. A button a data file
// made reaches only what the same load of that file made: a popup's buttons call into that
// popup, a scene's into that scene, and none into an object that outlives its scene. So a
// handler name copied from another screen is a fault of the file, not a jump to that screen.
// While a file is being built its objects are not in the world yet, so its own roots come first.
Component* Button::FindHandlerOwner(uint64_t file, const GameObject** found) const {
  const GameObject* top = &gameObject();
  for (const GameObject* o = top; o && (file == 0 || o->DataFile() == file); o = o->Parent()) {
    if (Component* c = WithHandler(*o, handler_)) {
      if (found) *found = o;
      return c;
    }
    top = o;
  }
  // A template's copy under another object: that copy is all of its file.
  if (file != 0 && top->Parent()) return SearchTree(*top, handler_, file, found);
  const GameObject* ownRoot = top;
  while (ownRoot->Parent()) ownRoot = ownRoot->Parent();
  for (const GameObject* root : Loader::RootsBeingChecked())
    if (Component* c = SearchTree(*root, handler_, file, found)) return c;
  for (auto& root : gameObject().world().Roots()) {
    if (file != 0 && root->Persistent() && root.get() != ownRoot) continue;
    if (Component* c = SearchTree(*root, handler_, file, found)) return c;
  }
  return nullptr;
}

void Button::Configure(Properties& p) {
  interactable_ = p.Bool("interactable").value_or(interactable_);
  handler_ = p.String("onClick").value_or(handler_);
  argument_ = p.String("argument").value_or(argument_);
}

std::optional<std::string> Button::Validate() {
  if (handler_.empty() || FindHandlerOwner()) return std::nullopt;
  const GameObject* elsewhere = nullptr;
  if (gameObject().DataFile() != 0 && FindHandlerOwner(0, &elsewhere) && elsewhere)
    return "Button: the handler " + handler_ + " is on " + PathOf(*elsewhere) +
           ", which is not of this file (a popup's buttons call into that popup, a scene's "
           "into that scene)";
  return "Button: no component has the handler " + handler_;
}

}  // namespace engine
