#pragma once

#include <stdexcept>
#include <string>

#include "engine/scene/game_object.h"
#include "ui/layout_controller.h"

namespace engine {
class Graphic;
class Image;
class Label;
}  // namespace engine

namespace mirumoa {

class PopupController;

// A lookup inside a popup found nothing: a fault of the popup's template or its controller.
// The message names the popup and the object.
class PopupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The base of every popup's controller: what each popup would otherwise repeat. It finds the
// scene's popup host, looks up the popup's own objects by name (a missing one is a PopupError
// naming both, which the touch and routine machinery log), and closes the popup the standard way.
//
//   class HarvestController : public PopupBase {
//     engine::Routine OnActiveLayout() override {
//       SetText("NameText", plant.name);
//       co_return;
//     }
//     void OnClickButtonHarvest() { PlayTap(); ...; Open(popup::kOpenAnimal); }
//   };
class PopupBase : public LayoutController {
 public:
  static constexpr const char* kEnabledButton = "#4292a1ff";
  static constexpr const char* kDisabledButton = "#646464ff";
  static constexpr const char* kListRow = "#535382ff";
  static constexpr const char* kDisabledSlot = "#2e2e47ff";

  // The host "Popup" of the scene; a PopupError when the scene has none.
  PopupController& Host() const;

 protected:
  // An object of this popup by name (the first of that name in tree order) or by a path
  // "Parent/Child".
  engine::GameObject& Object(const std::string& name) const;
  // `what` names the component in the error ("text", "button").
  template <typename T>
  T& Get(const std::string& name, const char* what) const {
    T* component = Object(name).GetComponent<T>();
    if (!component) throw PopupError(Where(name) + " has no " + what);
    return *component;
  }
  engine::Label& Text(const std::string& name) const;
  engine::Image& Picture(const std::string& name) const;
  void SetText(const std::string& name, const std::string& text) const;
  void SetShown(const std::string& name, bool shown) const;

  // A colour of the palette ("#rrggbbaa"); a text that does not parse leaves the colour alone.
  static void Tint(engine::Graphic& graphic, const std::string& html);
  // A button that looks usable (the palette's teal, its label white) or not (grey, the label
  // half transparent). It still takes taps: its handler applies the real rule.
  static void LookEnabled(engine::Image& button, engine::Label& label, bool enabled);

  // The tap sound every accepted tap plays before it acts.
  static void PlayTap();
  // Replaces this popup by another (showPopup stays up).
  void Open(const std::string& popupName) const;
  // The standard close: showPopup is released half a second later, so the closing tap cannot
  // reach the screen behind; then the popup goes away.
  void Close();
  // For the few popups that hand the screen back at once (unless they opened another popup).
  void CloseAtOnce();

 private:
  std::string Where(const std::string& name) const;
};

}  // namespace mirumoa
