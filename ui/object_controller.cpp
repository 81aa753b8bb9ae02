/*
 * Fills and searches a shared map from object names to scene objects. IndexCanvas adds to the
 * current map without clearing it, so entries from several canvases gather there until
 * HideDictionary replaces it.
 */
#include "ui/object_controller.h"

#include "engine/device/log.h"
#include "engine/scene/world.h"

namespace mirumoa {

void ObjectController::GetAllObjects(const engine::GameObject& target) {
  for (const auto& child : target.Children()) {
    (*ObjectGO)[child->Name()] = child.get();
    // Descending after storing the child lets a nested object of the same name overwrite its
    // parent.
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
  // Searching with find adds no null entry for an unknown name.
  auto it = index->find(name);
  if (it != index->end()) return it->second;
  engine::LogError(screen + ": the scene has no " + name);
  return nullptr;
}

}  // namespace mirumoa
