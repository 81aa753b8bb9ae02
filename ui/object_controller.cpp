#include "ui/object_controller.h"

namespace mirumoa {

void ObjectController::GetAllObjects(const engine::GameObject& target) {
  for (const auto& child : target.Children()) {
    (*ObjectGO)[child->Name()] = child.get();
    GetAllObjects(*child);
  }
}

void ObjectController::HideDictionary() {
  ObjectGO = std::make_shared<ObjectMap>();
}

}  // namespace mirumoa
