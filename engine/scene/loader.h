#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {

class World;

// Component types by the name data files use for them.
class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  static void Register(const std::string& type, Factory factory);
  template <typename T>
  static void Register(const std::string& type) {
    Register(type, [] { return std::make_unique<T>(); });
  }
  static std::unique_ptr<Component> Create(const std::string& type);
  static bool Has(const std::string& type);
};

// Scenes ("Scenes/<name>.json", a list of root objects) and templates (a resource path such as
// "Prefabs/BlackOut", one root object) are data files among the assets. Each file is parsed once
// and kept; every load builds fresh objects from it.
//
// An object: {"name", "active", "rect": {"anchorMin", "anchorMax", "pivot", "size", "position",
// "z", "rotation", "scale"}, "components": [{"type": "Image", ...properties}], "children": [...]},
// or {"template": "Prefabs/X", ...overrides of name, active and rect, "components" and "children"
// added to its root, "overrides": {"Child/Grandchild/Image": {"sprite": ...}, "Button": {...}}
// setting properties of the template's components (a type alone: the root's), under
// "Child/rect" fields of an object's rect and under "Child/children" a list of objects added to
// that object after its own}. So a row or a repeated piece is written once as a
// template, and each use says only how it differs.
class Loader {
 public:
  // Builds the scene's objects as roots of the world, woken. An error names the file and the
  // fault; then nothing was added.
  static std::optional<std::string> BuildScene(World& world, const std::string& sceneName);

  // Builds and checks the scene as BuildScene does, then throws it away: the error it would
  // give, or nothing. The world is left as it was; nothing is woken. `inspect`, when given, looks
  // at the built roots before they go and may refuse them with an error of its own.
  using Inspect = std::function<std::optional<std::string>(
      const std::vector<std::unique_ptr<GameObject>>& roots)>;
  static std::optional<std::string> CheckScene(World& world, const std::string& sceneName,
                                               const Inspect& inspect = {});

  // The sprites (resource paths) the Images of the scene's objects name, of the objects active
  // in its data, templates and their overrides included, without building anything; none when
  // the scene cannot be read. What a scene shows as it opens, before its scripts change it.
  static std::vector<std::string> PicturesNamed(World& world, const std::string& sceneName);

  // Instantiates the template at `resourcePath` under `parent`, named after its root plus
  // "(Clone)". Returns the object, or the error.
  struct Instance {
    GameObject* object = nullptr;
    std::string error;
  };
  static Instance Instantiate(World& world, const std::string& resourcePath, GameObject* parent);

  // While a file's components check what they refer to, its root objects (a scene has several);
  // empty at any other time. They are not in the world yet.
  static const std::vector<const GameObject*>& RootsBeingChecked();

  // Parsed files are kept; tests that rewrite files drop them.
  static void ForgetFiles();

 private:
  class Builder;
  // The scene's root objects, built and checked but not yet in the world, or the error.
  static std::optional<std::string> BuildRoots(World& world, const std::string& sceneName,
                                               std::vector<std::unique_ptr<GameObject>>& roots);
};

}  // namespace engine
