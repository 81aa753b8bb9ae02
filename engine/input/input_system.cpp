#include "engine/input/input_system.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

#include "engine/device/log.h"
#include "engine/input/box_collider.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/rect_mask.h"
#include "engine/render/screen.h"
#include "engine/render/screen_space.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

InputSystem* current = nullptr;

// The zoom's own fingers; screen fingers and the mouse have ids of 0 and more.
constexpr int kZoomAnchorId = -1;
constexpr int kZoomSpreadId = -2;

// Lower case lets KeyDown and KeyWentDown meet on one entry whatever the caller's spelling. The
// cast to unsigned char is needed because tolower is undefined for negative values.
std::string KeyName(std::string_view name) {
  std::string key(name);
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

// The last drawn hit below `o`, or `o` itself.
GameObject* Topmost(GameObject& o, Vec2 point) {
  // An inactive or destroyed object hides its whole subtree. Otherwise the children are searched
  // even when the point is outside `o`, unless `o` masks them, since a child may stick out of its
  // parent.
  if (!o.ActiveSelf() || o.IsDestroyed()) return nullptr;
  // What a mask hides from sight it hides from touches too.
  if (!MasksChildren(o) || ContainsScreenPoint(o, point))
    for (size_t i = o.Children().size(); i-- > 0;)
      if (GameObject* hit = Topmost(*o.Children()[i], point)) return hit;
  if (ReceivesTouches(o) && ContainsScreenPoint(o, point)) return &o;
  return nullptr;
}

// Judged in canvas units so the same finger wobble is a tap on every screen.
bool PastDragDistance(Vec2 start, Vec2 position) {
  float unitsPerPixel = Canvas::kReferenceResolution.x / Screen::Size().x;
  return (position - start).Length() * unitsPerPixel >= InputSystem::kDragThreshold;
}

}  // namespace

// One enabled component is enough. Whether the object is active and where it lies are left to the
// caller.
bool ReceivesTouches(const GameObject& o) {
  for (auto& c : o.Components()) {
    if (!c->Enabled()) continue;
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->RaycastTarget()) return true;
    if (dynamic_cast<BoxCollider*>(c.get())) return true;
  }
  return false;
}

bool DrawnBefore(const GameObject& a, const GameObject& b) {
  // Places in drawing order: the canvases in order, each object before its children.
  long aAt = -1, bAt = -1, next = 0;
  std::function<void(const GameObject&)> visit = [&](const GameObject& o) {
    if (aAt >= 0 && bAt >= 0) return;
    if (&o == &a) aAt = next;
    if (&o == &b) bAt = next;
    ++next;
    for (const auto& child : o.Children()) visit(*child);
  };
  for (Canvas* canvas : Canvas::InDrawingOrder(a.world())) visit(canvas->gameObject());
  return aAt >= 0 && bAt >= 0 && aAt < bAt;
}

// The newest system is the current one and its destructor puts the previous one back, so nested
// systems must be destroyed in the reverse order of their construction.
InputSystem::InputSystem(World& world) : world_(world), previous_(current) {
  current = this;
}
InputSystem::~InputSystem() {
  current = previous_;
}
InputSystem* InputSystem::Current() {
  return current;
}

void InputSystem::AddWatcher(PointerWatcher* watcher) {
  watchers_.push_back(watcher);
}
void InputSystem::RemoveWatcher(PointerWatcher* watcher) {
  std::erase(watchers_, watcher);
}
void InputSystem::AddGuard(const TouchGuard* guard) {
  guards_.push_back(guard);
}
void InputSystem::RemoveGuard(const TouchGuard* guard) {
  std::erase(guards_, guard);
}

std::string InputSystem::Refusal(const GameObject& target) const {
  for (const TouchGuard* guard : guards_)
    if (std::string why = guard->Refusal(target); !why.empty()) return why;
  return {};
}

void InputSystem::TellTap(const GameObject* clicked, const std::string& refusal) const {
  if (!refusal.empty()) Log("tap on " + clicked->Name() + " refused: " + refusal);
  for (PointerWatcher* w : std::vector(watchers_))
    w->OnTap(refusal.empty() ? clicked : nullptr, refusal);
}

bool InputSystem::OnScreen(Vec2 point) {
  const Vec2 size = Screen::Size();
  return point.x >= 0 && point.y >= 0 && point.x < size.x && point.y < size.y;
}

GameObject* InputSystem::Raycast(Vec2 point) const {
  // Objects beyond the screen's edge (in a window's bars) are out of a finger's reach.
  if (!OnScreen(point)) return nullptr;
  std::vector<Canvas*> canvases = Canvas::InDrawingOrder(world_);
  for (size_t i = canvases.size(); i-- > 0;) {
    canvases[i]->Fit();
    if (GameObject* hit = Topmost(canvases[i]->gameObject(), point)) return hit;
  }
  return nullptr;
}

// Each kind is resolved on its own, so the press and the click of one hit can go to different
// objects.
GameObject* InputSystem::Target(GameObject* hit, PointerEventKind kind) const {
  for (GameObject* o = hit; o; o = o->Parent())
    for (auto& c : o->Components())
      if (auto* h = dynamic_cast<PointerHandler*>(c.get());
          h && c->IsActiveAndEnabled() && h->Handles(kind))
        return o;
  return nullptr;
}

void InputSystem::Send(GameObject* target, PointerEventKind kind, const PointerEvent& event) const {
  if (!target) return;
  // Copied first: a handler may add components or destroy its object.
  std::vector<Component*> components;
  for (auto& c : target->Components()) components.push_back(c.get());
  for (Component* c : components)
    if (auto* h = dynamic_cast<PointerHandler*>(c);
        h && c->IsActiveAndEnabled() && h->Handles(kind)) {
      // A handler's fault (a screen missing a part) costs that touch, not the game.
      try {
        h->OnPointer(kind, event);
      } catch (const std::exception& e) {
        LogError("touch on " + target->Name() + " failed: " + e.what());
      }
    }
}

GameObject* InputSystem::Alive(GameObject* object, uint64_t id) const {
  // The pressed object may have been destroyed since; look it up again by its id.
  if (!object) return nullptr;
  // The old pointer may dangle, so it is tested for null but never followed; ids are compared
  // across the whole world instead. An object marked as destroyed but still in the tree counts as
  // gone.
  GameObject* found = nullptr;
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    if (found) return;
    if (o.Id() == id) found = &o;
    for (auto& c : o.Children()) visit(*c);
  };
  for (auto& root : world_.Roots()) visit(*root);
  return found && !found->IsDestroyed() ? found : nullptr;
}

// Sends exit before enter, and only when the resolved target changes as well as the hit. Moving
// from a button's label to its icon changes the hit, but both resolve to the button, so it gets
// neither event.
void InputSystem::Hover(int pointerId, Vec2 position) {
  GameObject* hit = Raycast(position);
  GameObject* enter = Target(hit, PointerEventKind::kEnter);
  auto& [was, wasId] = hovered_[pointerId];
  GameObject* before = Alive(was, wasId);
  GameObject* exitTarget = before ? Target(before, PointerEventKind::kExit) : nullptr;
  GameObject* nowExit = Target(hit, PointerEventKind::kExit);
  PointerEvent event{position, pointerId, nullptr};
  if (before != hit) {
    if (exitTarget && exitTarget != nowExit) Send(exitTarget, PointerEventKind::kExit, event);
    GameObject* oldEnter = before ? Target(before, PointerEventKind::kEnter) : nullptr;
    if (enter && enter != oldEnter) Send(enter, PointerEventKind::kEnter, event);
  }
  hovered_[pointerId] = {hit, hit ? hit->Id() : 0};
}

void InputSystem::PointerDown(int pointerId, Vec2 position) {
  // A press in a window's bars is no touch at all: it neither taps, drags nor flicks, and the
  // rest of its way until it lifts is ignored too.
  offScreen_.erase(pointerId);
  if (!OnScreen(position)) {
    offScreen_.insert(pointerId);
    return;
  }
  std::erase_if(touches_, [&](const Touch& t) { return t.pointerId == pointerId; });
  touches_.push_back({pointerId, position, position});
  for (PointerWatcher* w : std::vector(watchers_)) w->OnTouchDown(position, world_.RealTime());
  // A finger whose release never came must not leave its drag running.
  if (auto old = presses_.find(pointerId); old != presses_.end()) {
    if (DragHandler* h = LiveDragger(old->second))
      h->OnEndDrag({position, old->second.start, pointerId});
    presses_.erase(old);
  }
  Hover(pointerId, position);
  GameObject* hit = Raycast(position);
  GameObject* target = Target(hit, PointerEventKind::kDown);
  // Clicks and releases go to where the press went, even to objects that only take clicks.
  GameObject* owner = target ? target : Target(hit, PointerEventKind::kClick);
  if (!owner) owner = Target(hit, PointerEventKind::kUp);
  if (owner) {
    if (std::string why = Refusal(*owner); !why.empty()) {
      // Refused from the start: the press shades nothing and its release clicks nothing.
      TellTap(owner, why);
      owner = nullptr;
      target = nullptr;
    }
  }
  Press press;
  press.object = owner;
  press.objectId = owner ? owner->Id() : 0;
  press.hit = hit;
  press.hitId = hit ? hit->Id() : 0;
  press.start = position;
  press.time = world_.RealTime();
  // A second finger makes a gesture of all of them.
  press.together = !presses_.empty();
  for (auto& [id, other] : presses_) other.together = true;
  presses_[pointerId] = press;
  Send(target, PointerEventKind::kDown, {position, pointerId, nullptr});
}

void InputSystem::PointerMove(int pointerId, Vec2 position) {
  if (offScreen_.contains(pointerId)) return;
  for (Touch& t : touches_)
    if (t.pointerId == pointerId) t.position = position;
  for (PointerWatcher* w : std::vector(watchers_)) w->OnTouchMove(position, world_.RealTime());
  Hover(pointerId, position);
  if (auto it = presses_.find(pointerId); it != presses_.end())
    FollowDrag(it->second, pointerId, position);
}

void InputSystem::FollowDrag(Press& press, int pointerId, Vec2 position) {
  if (press.dragger) {
    if (DragHandler* h = LiveDragger(press)) h->OnDrag({position, press.start, pointerId});
    return;
  }
  if (press.dragDecided || !PastDragDistance(press.start, position)) return;
  press.dragDecided = true;
  press.moved = true;
  BeginDrag(press, pointerId, position);
}

// The search starts from the object hit at the press, not from the one that took the press, so a
// drag can begin where nothing handles clicks.
void InputSystem::BeginDrag(Press& press, int pointerId, Vec2 position) {
  for (GameObject* o = Alive(press.hit, press.hitId); o && !press.dragger; o = o->Parent())
    for (auto& c : o->Components())
      if (auto* h = dynamic_cast<DragHandler*>(c.get());
          h && c->IsActiveAndEnabled() && h->AcceptsDrag()) {
        press.dragger = c.get();
        press.draggerObject = o;
        press.draggerId = o->Id();
        break;
      }
  if (!press.dragger) return;
  // The finger is scrolling, not tapping: the press ends here, without a click.
  if (GameObject* pressed = Alive(press.object, press.objectId))
    Send(Target(pressed, PointerEventKind::kUp), PointerEventKind::kUp,
         {position, pointerId, pressed});
  // With no object left, PointerUp sends neither an up nor a click for this press.
  press.object = nullptr;
  press.objectId = 0;
  DragEvent event{position, press.start, pointerId};
  if (DragHandler* h = LiveDragger(press)) h->OnBeginDrag(event);
  // Looked up again because OnBeginDrag may have disabled or destroyed the dragger. The first move
  // follows at once, so the distance already travelled is not lost.
  if (DragHandler* h = LiveDragger(press)) h->OnDrag(event);
}

// The stored component pointer is only compared with the components the object has now, so a
// removed one is never dereferenced. A disabled one gives null too.
DragHandler* InputSystem::LiveDragger(const Press& press) const {
  GameObject* o = Alive(press.draggerObject, press.draggerId);
  if (!o) return nullptr;
  for (auto& c : o->Components())
    if (c.get() == press.dragger && c->IsActiveAndEnabled())
      return dynamic_cast<DragHandler*>(c.get());
  return nullptr;
}

// The first component that accepts takes the wheel alone, so an inner list wins over the one
// around it.
void InputSystem::Wheel(Vec2 position, float dy) {
  for (GameObject* o = Raycast(position); o; o = o->Parent())
    for (auto& c : o->Components())
      if (auto* h = dynamic_cast<WheelHandler*>(c.get());
          h && c->IsActiveAndEnabled() && h->AcceptsWheel()) {
        h->OnWheel(position, dy);
        return;
      }
}

void InputSystem::PointerUp(int pointerId, Vec2 position) {
  if (offScreen_.erase(pointerId) > 0) return;
  std::erase_if(touches_, [&](const Touch& t) { return t.pointerId == pointerId; });
  for (PointerWatcher* w : std::vector(watchers_)) w->OnTouchUp(position, world_.RealTime());
  auto it = presses_.find(pointerId);
  if (it == presses_.end()) return;
  Press press = it->second;
  presses_.erase(it);
  if (DragHandler* h = LiveDragger(press)) h->OnEndDrag({position, press.start, pointerId});
  GameObject* pressed = Alive(press.object, press.objectId);
  PointerEvent event{position, pointerId, pressed};
  if (pressed) {
    GameObject* upTarget = Target(pressed, PointerEventKind::kUp);
    Send(upTarget, PointerEventKind::kUp, event);
    // A click is a tap released over the same object that was pressed.
    const bool tap = !press.together && !press.moved && !PastDragDistance(press.start, position) &&
                     world_.RealTime() - press.time <= kTapSeconds;
    GameObject* clickTarget = tap ? Target(Raycast(position), PointerEventKind::kClick) : nullptr;
    if (clickTarget && clickTarget == Target(pressed, PointerEventKind::kClick)) {
      // A popup may have come up, or begun to leave, since the press.
      if (std::string why = Refusal(*clickTarget); !why.empty()) {
        TellTap(clickTarget, why);
      } else {
        TellTap(clickTarget, {});
        Send(clickTarget, PointerEventKind::kClick, event);
      }
    }
  }
  // A finger leaves the screen: it hovers nothing any more.
  if (pointerId != 0) {
    auto& [was, wasId] = hovered_[pointerId];
    if (GameObject* before = Alive(was, wasId))
      Send(Target(before, PointerEventKind::kExit), PointerEventKind::kExit, event);
    hovered_.erase(pointerId);
  }
}

void InputSystem::Zoom(Vec2 position, float factor) {
  if (!std::isfinite(factor) || factor <= 0 || !OnScreen(position)) return;
  LiftIdleZoom();
  if (!zooming_) {
    Vec2 spread = position + Vec2{kZoomSpan, 0};
    touches_.push_back({kZoomAnchorId, position, position});
    touches_.push_back({kZoomSpreadId, spread, spread});
    zooming_ = true;
  }
  auto find = [this](int id) {
    return std::find_if(touches_.begin(), touches_.end(),
                        [id](const Touch& t) { return t.pointerId == id; });
  };
  auto anchor = find(kZoomAnchorId), spread = find(kZoomSpreadId);
  Vec2 apart = spread->position - anchor->position;
  float distance = apart.Length();
  // The fingers never meet, so the zoom can always open again.
  float next = std::max(1.f, distance * factor);
  spread->position = anchor->position + apart * (next / std::max(distance, 1e-6f));
  lastZoomTime_ = world_.RealTime();
}

// No event ends a zoom, so the pair goes once the hold time has passed since the last step. This
// is checked when Zoom or Touches is called, which is why a const method changes the list.
void InputSystem::LiftIdleZoom() const {
  if (!zooming_ || world_.RealTime() - lastZoomTime_ <= kZoomHoldSeconds) return;
  std::erase_if(touches_, [](const Touch& t) { return t.pointerId < 0; });
  zooming_ = false;
}

// The reference is to the live list, which later pointer and zoom calls change; copy it to keep a
// snapshot.
const std::vector<Touch>& InputSystem::Touches() const {
  LiftIdleZoom();
  return touches_;
}

// Stores the frame count instead of a flag, so nothing has to be cleared: a key pressed at count
// 41 reads as just pressed until the count becomes 42.
void InputSystem::KeyDown(std::string_view name) {
  keysDown_[KeyName(name)] = world_.FramesEnded();
}

bool InputSystem::KeyWentDown(std::string_view name) const {
  auto it = keysDown_.find(KeyName(name));
  return it != keysDown_.end() && it->second == world_.FramesEnded();
}

}  // namespace engine
