#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace engine {

class Graphic;

// A tappable interface button. A click runs the handler its data file names (a handler of a
// component on the button, one of its parents, or anywhere in the world, in that order of
// search) with the text argument, then any listeners added in code. While pressed, its graphic
// is drawn darker.
class Button : public Component, public PointerHandler {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  const std::string& HandlerName() const { return handler_; }
  const std::string& Argument() const { return argument_; }

  bool Handles(PointerEventKind kind) const override;
  void OnPointer(PointerEventKind kind, const PointerEvent& event) override;

  void Configure(Properties& properties) override;
  std::optional<std::string> Validate() override;

 protected:
  void OnDisable() override;

 private:
  Component* FindHandlerOwner() const;
  void SetPressed(bool pressed);

  bool interactable_ = true;
  std::string handler_, argument_;
  std::vector<std::function<void()>> listeners_;
  bool pressed_ = false;
  Color restColor_{};
};

}  // namespace engine
