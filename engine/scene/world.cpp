#include "engine/scene/world.h"

#include <algorithm>

#include "engine/device/log.h"
#include "engine/scene/change_counter.h"

namespace engine {
namespace {

Vec2 rootSize{720, 1280};
World* current = nullptr;

void Visit(GameObject& o, const std::function<void(GameObject&)>& visit) {
  visit(o);
  // Indexing and rereading the size keep the walk valid if the visitor appends children, which
  // could move the array; those new children are visited too.
  for (size_t i = 0; i < o.Children().size(); ++i) Visit(*o.Children()[i], visit);
}

}  // namespace

// Remembers the world it displaces, so nested worlds must be destroyed in reverse order of
// construction.
World::World() : previous_(current) {
  current = this;
}

World::~World() {
  for (auto& root : roots_) root->DisableAndDestroyTree();
  // Frees the objects while this world is still current and its other members, such as the
  // component list, still exist.
  roots_.clear();
  current = previous_;
}

// Needs a live world, since the pointer is dereferenced unchecked.
World& World::Current() {
  return *current;
}

Vec2 World::RootSize() {
  return rootSize;
}
void World::SetRootSize(Vec2 size) {
  if (size == rootSize) return;
  rootSize = size;
  MarkVisualChange();
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  return Adopt(std::move(object), parent);
}

// The object is linked to its parent and owned by the tree before it wakes, so waking code can
// already find it. The reference outlasts the move because only the owning pointer changes hands.
GameObject& World::Adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
  GameObject& o = *object;
  o.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(std::move(object));
  MarkVisualChange();
  o.AwakeTree();
  return o;
}

void World::ForEachObject(const std::function<void(GameObject&)>& visit) const {
  for (size_t i = 0; i < roots_.size(); ++i) Visit(*roots_[i], visit);
}

GameObject* World::Find(const std::string& name) const {
  GameObject* found = nullptr;
  ForEachObject([&](GameObject& o) {
    // The walk can't stop early, so the test on found keeps the first match.
    if (!found && o.Name() == name && o.ActiveInHierarchy()) found = &o;
  });
  return found;
}

std::vector<GameObject*> World::FindAll(const std::string& name) const {
  std::vector<GameObject*> found;
  ForEachObject([&](GameObject& o) {
    if (o.Name() == name) found.push_back(&o);
  });
  return found;
}

void World::Register(Component* component) {
  components_.push_back(component);
}

void World::Unregister(Component* component) {
  std::erase(components_, component);
}

void World::AddLateSystem(std::function<void(double, double)> system) {
  lateSystems_.push_back(std::move(system));
}
void World::AddEndOfFrameSystem(std::function<void()> system) {
  endOfFrameSystems_.push_back(std::move(system));
}
void World::AddDestroyListener(std::function<void(uint64_t)> listener) {
  destroyListeners_.push_back(std::move(listener));
}

// Only records the name; a second call before the frame ends replaces the first.
void World::LoadScene(const std::string& name) {
  pendingScene_ = name;
}

void World::Tick(double deltaSeconds) {
  World* outer = current;
  current = this;
  unscaledDeltaTime_ = deltaSeconds;
  deltaTime_ = deltaSeconds * timeScale_;
  time_ += deltaTime_;
  realTime_ += deltaSeconds;
  ++frameCount_;

  // Components made during this frame wait for the next one; the snapshot keeps them out.
  const std::vector<Component*> snapshot = components_;
  auto live = [](Component* c) { return c->awoken_ && c->IsActiveAndEnabled(); };
  for (Component* c : snapshot)
    if (!c->started_ && live(c)) {
      c->started_ = true;
      try {
        c->Start();
      } catch (const std::exception& e) {
        LogError("start of " + c->gameObject().Name() + " failed: " + e.what());
      }
    }
  for (Component* c : snapshot)
    if (c->started_ && live(c)) {
      AmbientScope scope(c->ambient_);
      try {
        c->Update();
      } catch (const std::exception& e) {
        LogError("update of " + c->gameObject().Name() + " failed: " + e.what());
      }
    }
  for (Component* c : snapshot)
    if (!c->routines_.empty() && live(c)) {
      AmbientScope scope(c->ambient_);
      c->ResumeRoutines(deltaTime_, unscaledDeltaTime_);
    }
  // A fault past this point must not skip the end of the frame: objects marked for destruction
  // would linger, and a scene change cut short would free its objects under their tweens.
  Guarded("tweens", [&] {
    tweens_.Update(static_cast<float>(deltaTime_), static_cast<float>(unscaledDeltaTime_));
  });
  for (auto& system : lateSystems_)
    Guarded("a late system", [&] { system(deltaTime_, unscaledDeltaTime_); });

  CollectDestroyed();
  ApplySceneLoad();
  for (auto& system : endOfFrameSystems_) Guarded("an end-of-frame system", system);
  ++framesEnded_;
  current = outer;
}

void World::Guarded(const char* what, const std::function<void()>& run) {
  try {
    run();
  } catch (const std::exception& e) {
    LogError(std::string(what) + " failed: " + e.what());
  }
}

// The tree is disabled first, then each object's tweens are killed and listeners get its id, and
// only then is the memory freed.
void World::DestroyNow(std::unique_ptr<GameObject> object) {
  object->DisableAndDestroyTree();
  std::function<void(GameObject&)> tell = [&](GameObject& o) {
    tweens_.KillOwner(o.Id());
    for (auto& listener : destroyListeners_) listener(o.Id());
  };
  Visit(*object, tell);
  object.reset();
  MarkVisualChange();
}

void World::CollectDestroyed() {
  // OnDestroy may destroy further objects, so sweep until nothing is left to remove.
  while (anyDestroyed_) {
    // Cleared before sweeping, so a destruction requested by the callbacks below raises it again
    // and brings another pass.
    anyDestroyed_ = false;
    std::vector<std::unique_ptr<GameObject>> doomed;
    std::function<void(std::vector<std::unique_ptr<GameObject>>&)> sweep =
        [&](std::vector<std::unique_ptr<GameObject>>& list) {
          for (auto it = list.begin(); it != list.end();) {
            if ((*it)->destroyed_) {
              // Takes the whole subtree along, so its children need no check. Destroying waits
              // until the sweep is over, because callbacks may change the lists being walked.
              doomed.push_back(std::move(*it));
              it = list.erase(it);
            } else {
              sweep((*it)->children_);
              ++it;
            }
          }
        };
    sweep(roots_);
    for (auto& o : doomed) DestroyNow(std::move(o));
  }
}

void World::ApplySceneLoad() {
  if (!pendingScene_) return;
  std::string name = *std::exchange(pendingScene_, std::nullopt);
  if (!sceneBuilder_) {
    LogError("scene load failed: no scene builder for " + name);
    return;
  }
  // The old scene goes first so the new one's objects never meet it; the builder checks the
  // data before anything is removed, so a bad name keeps the current scene.
  std::vector<std::unique_ptr<GameObject>> keep, old;
  for (auto& root : roots_) (root->persistent_ ? keep : old).push_back(std::move(root));
  roots_ = std::move(keep);
  std::string previous = activeScene_;
  activeScene_ = name;
  const size_t kept = roots_.size();
  std::optional<std::string> error;
  try {
    error = sceneBuilder_(*this, name);
  } catch (const std::exception& e) {
    // A fault the builder did not foresee: what it built so far goes the proper way (its tweens
    // with it), and the old scene stays, never freed behind its tweens' backs.
    error = name + ": " + e.what();
  }
  if (error) {
    LogError("scene load failed: " + *error);
    activeScene_ = previous;
    std::vector<std::unique_ptr<GameObject>> built;
    for (size_t i = kept; i < roots_.size(); ++i) built.push_back(std::move(roots_[i]));
    roots_.resize(kept);
    for (auto& root : built) DestroyNow(std::move(root));
    for (auto& root : old) roots_.push_back(std::move(root));
    return;
  }
  for (auto& root : old) DestroyNow(std::move(root));
  MarkVisualChange();
}

}  // namespace engine
