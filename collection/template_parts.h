#pragma once

#include <optional>
#include <string>

#include "engine/scene/game_object.h"

namespace mirumoa {

// Finds the named parts of a template's instance (a list row, a picture-book cell) and says
// which one is missing, so that a faulty template fails when it is checked, with its part's
// name, instead of showing a blank where the part should be.
class TemplateParts {
 public:
  explicit TemplateParts(const engine::GameObject& root) : root_(root) {}

  // The first descendant of that name, in tree order.
  engine::GameObject* Object(const std::string& name);
  // Its component T; `what` names T in the fault ("image", "text").
  template <typename T>
  T* Component(const std::string& name, const char* what) {
    engine::GameObject* o = Object(name);
    if (!o) return nullptr;
    T* component = o->GetComponent<T>();
    if (!component) Fault("\"" + name + "\" has no " + what);
    return component;
  }

  // The first fault, if any.
  const std::optional<std::string>& Missing() const { return fault_; }

 private:
  void Fault(const std::string& what);

  const engine::GameObject& root_;
  std::optional<std::string> fault_;
};

}  // namespace mirumoa
