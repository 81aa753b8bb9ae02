/*
 * Attaches touch actions to scene objects, creating whatever the object lacks to receive them. All
 * the setters lead to one template, Register, and differ only in the handler type they pass. An
 * object thus holds at most one handler of each kind made here, and later registrations of that
 * kind share it. The Transform overloads forward to the object that owns the transform, so both
 * forms reach the same handler.
 */
#include "ui/click_event.h"

#include "engine/input/box_collider.h"
#include "engine/render/graphic.h"
#include "ui/click_event_base.h"

namespace mirumoa {
namespace {

// Tells whether some enabled component can already be hit: a box collider, or a graphic that
// accepts raycasts. Disabled components are passed over, so an object whose only collider is
// switched off counts as untouchable and Register adds another.
bool ReceivesTouches(const engine::GameObject& obj) {
  for (const auto& c : obj.Components()) {
    if (!c->Enabled()) continue;
    if (dynamic_cast<const engine::BoxCollider*>(c.get())) return true;
    if (auto* g = dynamic_cast<const engine::Graphic*>(c.get()); g && g->RaycastTarget())
      return true;
  }
  return false;
}

}  // namespace

// The template can live here, not in the header, because only the setters below instantiate it.
template <typename Handler>
void ClickEvent::Register(engine::GameObject& obj, Action action, bool enableChainClick,
                          int uniqueId) {
  if (!ReceivesTouches(obj)) obj.AddComponent<engine::BoxCollider>();
  // The lookup is by handler type, so ids are separate for each kind: id 0 for a press and id 0
  // for a release do not replace each other.
  auto* handler = obj.GetComponent<Handler>();
  if (!handler) handler = obj.AddComponent<Handler>();
  handler->SetAction(uniqueId, std::move(action));
  // The flag belongs to the handler, not the id: registering id 0 with true and then id 1 with
  // false puts both under the one-second lock.
  handler->enableChainClick = enableChainClick;
}

void ClickEvent::SetOnClickEvent(engine::GameObject& obj, Action action, bool enableChainClick,
                                 int uniqueId) {
  Register<OnPointerClickEvent>(obj, std::move(action), enableChainClick, uniqueId);
}
// Registering here under an id already used through the object overload replaces that action, as
// both end at one handler.
void ClickEvent::SetOnClickEvent(engine::Transform& TF, Action action, bool enableChainClick,
                                 int uniqueId) {
  SetOnClickEvent(TF.gameObject(), std::move(action), enableChainClick, uniqueId);
}

// Press actions run as the touch goes down, under locks of their own, so a click handler on the
// same object keeps its own timing.
void ClickEvent::SetOnPressEvent(engine::GameObject& obj, Action action, bool enableChainClick,
                                 int uniqueId) {
  Register<OnPointerPressEvent>(obj, std::move(action), enableChainClick, uniqueId);
}
void ClickEvent::SetOnPressEvent(engine::Transform& TF, Action action, bool enableChainClick,
                                 int uniqueId) {
  SetOnPressEvent(TF.gameObject(), std::move(action), enableChainClick, uniqueId);
}

void ClickEvent::SetOnReleaseEvent(engine::GameObject& obj, Action action, bool enableChainClick,
                                   int uniqueId) {
  Register<OnPointerUpEvent>(obj, std::move(action), enableChainClick, uniqueId);
}
void ClickEvent::SetOnReleaseEvent(engine::Transform& TF, Action action, bool enableChainClick,
                                   int uniqueId) {
  SetOnReleaseEvent(TF.gameObject(), std::move(action), enableChainClick, uniqueId);
}

// Enter and exit are registered independently; an object that reacts to one needs a second call to
// undo it on the other.
void ClickEvent::SetOnEnterEvent(engine::GameObject& obj, Action action, bool enableChainClick,
                                 int uniqueId) {
  Register<OnPointerEnterEvent>(obj, std::move(action), enableChainClick, uniqueId);
}
void ClickEvent::SetOnEnterEvent(engine::Transform& TF, Action action, bool enableChainClick,
                                 int uniqueId) {
  SetOnEnterEvent(TF.gameObject(), std::move(action), enableChainClick, uniqueId);
}

void ClickEvent::SetOnExitEvent(engine::GameObject& obj, Action action, bool enableChainClick,
                                int uniqueId) {
  Register<OnPointerExitEvent>(obj, std::move(action), enableChainClick, uniqueId);
}
void ClickEvent::SetOnExitEvent(engine::Transform& TF, Action action, bool enableChainClick,
                                int uniqueId) {
  SetOnExitEvent(TF.gameObject(), std::move(action), enableChainClick, uniqueId);
}

}  // namespace mirumoa
