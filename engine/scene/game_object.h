#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class World;

// A named object in the scene tree. Children keep their stored order, which is also the drawing
// order. Destruction is deferred to the end of the frame.
class GameObject {
 public:
  GameObject(World& world, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  World& world() const { return world_; }
  uint64_t Id() const { return id_; }
  // The object with this id while it exists (a destroyed one stays until the end of its frame),
  // else null: what an index keeps instead of a pointer that could outlive its object.
  static GameObject* Live(uint64_t id);
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  GameObject* Parent() const { return parent_; }
  // Moves this object under `parent` (nullptr: a root of the current scene) as its last child.
  // The local placement is kept unless `keepWorldPosition`.
  void SetParent(GameObject* parent, bool keepWorldPosition = false);
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);

  // A direct child by name, or a path of child names joined by "/".
  GameObject* Find(std::string_view path) const;
  // The first descendant of that name, depth-first in stored order; or by a path "Row3/Count",
  // each step a direct or deeper child of the one before.
  GameObject* FindDescendant(std::string_view path) const;

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  template <typename T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Deferred to the end of the frame, with all children.
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }

  // Kept across scene loads (only roots can be).
  void DontDestroyOnLoad();
  bool Persistent() const { return persistent_; }

  // Which load of a data file built this object: one scene's, or one template's instantiation
  // (a template a file writes in place belongs to that file). 0 for an object made in code.
  uint64_t DataFile() const { return dataFile_; }

 private:
  friend class World;
  friend class Loader;

  void Attach(std::unique_ptr<Component> component);
  void AwakeTree();  // Awake then OnEnable, pre-order, for a freshly built subtree
  void PropagateActive(bool wasActive);
  void DisableAndDestroyTree();

  World& world_;
  uint64_t id_;
  std::string name_;
  Transform transform_;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  bool persistent_ = false;
  bool awake_ = false;  // lifecycle calls begin once the built subtree is awoken
  uint64_t dataFile_ = 0;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
