/*
 * Builds and alters a tree of game objects in which a parent's child list, or the world's root
 * list, owns each node. Activity depends on an object's own flag and those of its ancestors, so
 * changes to either go through PropagateActive, which pairs OnEnable with OnDisable by
 * enabledCalled_. Components wake in Attach or AwakeTree, whichever comes once the object is
 * awake. Destroy only marks a subtree; DisableAndDestroyTree gives the last callbacks, and the
 * destructor drops the registrations.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "engine/device/log.h"
#include "engine/scene/change_counter.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
// Ids count up and are not reused, so an id kept after its object is gone finds nothing instead of
// a newer object.
uint64_t nextObjectId = 1;

std::unordered_map<uint64_t, GameObject*>& LiveObjects() {
  static std::unordered_map<uint64_t, GameObject*> objects;
  return objects;
}

// The first object of that name below `root`, in tree order.
GameObject* Below(const GameObject& root, std::string_view name) {
  // A child's whole subtree is searched before its next sibling: with children A (holding X) and
  // X, the name X finds A/X.
  for (auto& c : root.Children()) {
    if (c->Name() == name) return c.get();
    if (GameObject* deeper = Below(*c, name)) return deeper;
  }
  return nullptr;
}

}  // namespace

GameObject::GameObject(World& world, std::string name)
    : world_(world), id_(nextObjectId++), name_(std::move(name)), transform_(*this) {
  LiveObjects()[id_] = this;
}

GameObject::~GameObject() {
  // The id goes first, so Live already returns null for this object while its children are torn
  // down.
  LiveObjects().erase(id_);
  children_.clear();
  // The components are freed only after this body, so the world lets go of them while the pointers
  // are still good.
  for (auto& c : components_) world_.Unregister(c.get());
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Read before the flag changes. Under an inactive parent it is false both before and after, so
  // no callback runs.
  bool was = ActiveInHierarchy();
  activeSelf_ = active;
  MarkVisualChange();
  PropagateActive(was);
}

// Calls OnEnable or OnDisable on the subtree whose hierarchy activity changed.
void GameObject::PropagateActive(bool wasActive) {
  // Before waking there is nothing to tell; AwakeTree enables whatever is active by then.
  if (!awake_) return;
  bool now = ActiveInHierarchy();
  if (now == wasActive) return;
  for (auto& c : components_) {
    if (!c->enabled_ || !c->awoken_) continue;
    if (now && !c->enabledCalled_) {
      // Set before the call, so a change of activity made inside OnEnable finds the pair already
      // open.
      c->enabledCalled_ = true;
      c->OnEnable();
    } else if (!now && c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->StopAllRoutines();
      c->OnDisable();
    }
  }
  // A child's own flag decides nothing here: it was active before exactly when it is now
  // active by itself and its parent (this) was.
  for (size_t i = 0; i < children_.size(); ++i) {
    GameObject& child = *children_[i];
    if (child.activeSelf_) child.PropagateActive(wasActive);
  }
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
  if (parent == parent_ || parent == this) return;
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Position and activity are taken while the old parent still counts; both are needed after the
  // move.
  Vec3 world = transform_.WorldPosition();
  bool was = ActiveInHierarchy();
  auto& from = parent_ ? parent_->children_ : world_.roots_;
  auto it = std::find_if(from.begin(), from.end(), [this](auto& c) { return c.get() == this; });
  if (it == from.end()) return;
  // Ownership is taken out before the erase, which would otherwise delete this object in the
  // middle of its own method.
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);
  parent_ = parent;
  (parent ? parent->children_ : world_.roots_).push_back(std::move(self));
  if (keepWorldPosition) transform_.SetWorldPosition(world);
  MarkVisualChange();
  PropagateActive(was);
}

size_t GameObject::SiblingIndex() const {
  auto& list = parent_ ? parent_->children_ : world_.roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return i;
  return 0;
}

void GameObject::SetSiblingIndex(size_t index) {
  auto& list = parent_ ? parent_->children_ : world_.roots_;
  size_t from = SiblingIndex();
  index = std::min(index, list.size() - 1);
  if (from == index) return;
  auto self = std::move(list[from]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  // The index counts places after the removal: moving A to 2 in [A, B, C] leaves [B, C], then
  // gives [B, C, A].
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
  MarkVisualChange();
}

// Each part must name a direct child of the one before. The first match is final, so a later
// sibling of the same name is not tried.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& c : at->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<GameObject*>(at);
}

// Unlike Find, a part may lie at any depth below the previous one, but here too the first match is
// kept without going back.
GameObject* GameObject::FindDescendant(std::string_view path) const {
  const GameObject* at = this;
  while (at) {
    const size_t slash = path.find('/');
    at = Below(*at, path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

// An object marked by Destroy is still found until it is actually freed.
GameObject* GameObject::Live(uint64_t id) {
  auto it = LiveObjects().find(id);
  return it == LiveObjects().end() ? nullptr : it->second;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->owner_ = this;
  components_.push_back(std::move(component));
  world_.Register(c);
  if (!awake_) return;
  c->awoken_ = true;
  c->Awake();
  // Awake may already have led to OnEnable, by switching the object off and on, hence the last
  // check.
  if (c->enabled_ && ActiveInHierarchy() && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    c->OnEnable();
  }
}

void GameObject::AwakeTree() {
  awake_ = true;
  // Components added by another component's Awake are woken by Attach itself.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->awoken_) continue;
    c->awoken_ = true;
    c->Awake();
    if (c->enabled_ && ActiveInHierarchy() && !c->enabledCalled_) {
      c->enabledCalled_ = true;
      c->OnEnable();
    }
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->AwakeTree();
}

void GameObject::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  world_.anyDestroyed_ = true;
  for (auto& c : children_) c->Destroy();
}

void GameObject::DontDestroyOnLoad() {
  // Under a parent it would be owned by that parent and freed along with it.
  if (parent_) SetParent(nullptr, true);
  persistent_ = true;
}

void GameObject::DisableAndDestroyTree() {
  for (auto& child : children_) child->DisableAndDestroyTree();
  // Every component hears of it, and the object's tweens are killed after, whatever one of them
  // throws: a fault here must not leave a tween pointing into a freed object.
  auto guarded = [this](const char* what, const std::function<void()>& run) {
    try {
      run();
    } catch (const std::exception& e) {
      LogError(std::string(what) + " of " + name_ + " failed: " + e.what());
    }
  };
  for (auto& c : components_) {
    if (c->enabledCalled_) {
      // Cleared before the call, so an OnDisable that throws is not called again.
      c->enabledCalled_ = false;
      c->StopAllRoutines();
      guarded("disabling", [&] { c->OnDisable(); });
    }
    if (c->awoken_) guarded("destroying", [&] { c->OnDestroy(); });
  }
}

}  // namespace engine
