/*
 * Maps names to object ids and turns an id back into a pointer only at the moment of a lookup.
 * GetAllObjects fills the shared index that screens then read through Lookup, and HideDictionary
 * puts an empty one in its place without touching the old.
 */
#include "ui/object_controller.h"

#include <stdexcept>

#include "engine/device/log.h"
#include "engine/scene/world.h"

namespace mirumoa {

// A name whose object is gone gives the same empty result as an unknown name, although its id
// stays in ids_.
ObjectMap::Found ObjectMap::find(const std::string& name) const {
  Found found;
  auto it = ids_.find(name);
  if (it == ids_.end()) return found;
  if (engine::GameObject* object = engine::GameObject::Live(it->second))
    found.entry_.emplace(it->first, object);
  return found;
}

engine::GameObject* ObjectMap::at(const std::string& name) const {
  Found found = find(name);
  if (found == end()) throw std::out_of_range("no object " + name + " in the index");
  return found->second;
}

// Resolves every stored id on each call, so the cost grows with the names put in, not with the
// objects alive.
size_t ObjectMap::size() const {
  size_t live = 0;
  for (const auto& [name, id] : ids_) live += engine::GameObject::Live(id) != nullptr;
  return live;
}

void ObjectMap::Put(const std::string& name, const engine::GameObject& object) {
  ids_[name] = object.Id();
}

void ObjectController::GetAllObjects(const engine::GameObject& target) {
  for (const auto& child : target.Children()) {
    // Put before descending, so a descendant of the same name overwrites its ancestor.
    ObjectGO->Put(child->Name(), *child);
    GetAllObjects(*child);
  }
}

void ObjectController::HideDictionary() {
  ObjectGO = std::make_shared<ObjectMap>();
}

bool ObjectController::IndexCanvas(const std::string& canvasName, const std::string& screen) {
  if (engine::GameObject* canvas = engine::World::Current().Find(canvasName)) {
    GetAllObjects(*canvas);
    return true;
  }
  engine::LogError(screen + ": the scene has no " + canvasName);
  return false;
}

engine::GameObject* ObjectController::Lookup(const ObjectIndex& index, const std::string& name,
                                             const std::string& screen) {
  auto it = index->find(name);
  if (it != index->end()) return it->second;
  engine::LogError(screen + ": the scene has no " + name);
  return nullptr;
}

}  // namespace mirumoa
