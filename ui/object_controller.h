#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/game_object.h"

namespace mirumoa {

using ObjectMap = std::map<std::string, engine::GameObject*>;
// An index is shared, not copied: a screen that took it keeps seeing what later screens add to
// it until someone renews the shared one with HideDictionary.
using ObjectIndex = std::shared_ptr<ObjectMap>;

// The name index through which screens and popups reach their scene objects.
class ObjectController {
 public:
  static inline ObjectIndex ObjectGO = std::make_shared<ObjectMap>();

  // Every descendant of `target` under its name, depth-first in stored child order; where names
  // repeat, the object visited last wins. Hidden objects are indexed too: screens show them.
  static void GetAllObjects(const engine::GameObject& target);
  // Starts a new shared index; whoever took the old one keeps it.
  static void HideDictionary();

  // For a screen's set-up: indexes the scene's canvas of that name, and finds an object in an
  // index. What is not there is logged, naming the screen, and gives false or null.
  static bool IndexCanvas(const std::string& canvasName, const std::string& screen);
  static engine::GameObject* Lookup(const ObjectIndex& index, const std::string& name,
                                    const std::string& screen);
};

}  // namespace mirumoa
