#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace engine {

class Graphic;

// How dark a control is drawn while a finger is on it: each colour channel times this. Every
// control of the game shades alike.
inline constexpr float kPressedShade = 0.7f;

// A tappable interface button. A click runs the handler its data file names (a handler of a
// component on the button, one of its parents, or another object, in that order of search) with
// the text argument, then any listeners added in code. A button a data file made looks only
// among the objects of that file: a popup template's copy, or its scene's objects (never one
// that outlives scenes); elsewhere is an error of the file. While pressed, its graphic is drawn
// darker.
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
  // Among the objects the load `file` made (any object when 0); `found` is told whose it is.
  Component* FindHandlerOwner(uint64_t file, const GameObject** found = nullptr) const;
  void SetPressed(bool pressed);

  bool interactable_ = true;
  std::string handler_, argument_;
  std::vector<std::function<void()>> listeners_;
  bool pressed_ = false;
  Color restColor_{};
};

}  // namespace engine
