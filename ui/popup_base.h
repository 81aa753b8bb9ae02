#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "ui/layout_controller.h"
#include "ui/palette.h"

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

// A part of `root` by name, the first of that name below it in tree order, or by a path
// "Row3/CountText" (each step a direct or deeper child of the one before). A PopupError naming
// `root` and the part when there is none.
engine::GameObject& FindPart(const engine::GameObject& root, const std::string& name);

// The script T on the scene object `name` (a content table, the garden); a PopupError naming
// `who` when the scene lacks either.
template <typename T>
T& SceneScript(const engine::GameObject& who, const std::string& name) {
  T* script = who.world().FindScript<T>(name);
  if (!script) throw PopupError(who.Name() + ": the scene has no " + name + " with its script");
  return *script;
}

// The base of every popup's controller: what each popup would otherwise repeat. It finds the
// scene's popup host, looks up the popup's own objects by name (a missing one is a PopupError
// naming both, which the touch and routine machinery log), and closes the popup the standard way.
// A controller looks up in its set-up every object its buttons will touch, so that a template
// missing one fails when it opens, not on some later tap.
//
//   class HarvestController : public PopupBase {
//     HarvestController() { OnClick("OnClickButtonHarvest", [this] { OnClickButtonHarvest(); }); }
//     engine::Routine OnActiveLayout() override {
//       plantIM = &Picture("PlantImage");
//       co_return;
//     }
//     void OnClickButtonHarvest() { PlayTap(); ...; Close(); }
//   };
class PopupBase : public LayoutController {
 public:
  static constexpr const char* kEnabledButton = palette::kButton;
  static constexpr const char* kDisabledButton = palette::kButtonDisabled;
  static constexpr const char* kListRow = palette::kRow;
  static constexpr const char* kDisabledSlot = palette::kSlotDisabled;

  // The host "Popup" of the scene; a PopupError when the scene has none.
  PopupController& Host() const;

  // Until the tutorial ends, a popup's own buttons do nothing.
  static bool TutorialEnd();
  // The tap sound every accepted tap plays before it acts.
  static void PlayTap();

 protected:
  // An object of this popup by name or path, as FindPart.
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

  // A handler for a button of the popup's template, by the name the template binds.
  void OnClick(const std::string& handler, std::function<void()> action);
  void OnClick(const std::string& handler, std::function<void(const std::string&)> action);
  // Replaces this popup by another (showPopup stays up).
  void Open(const std::string& popupName) const;
  // The standard close: showPopup is released half a second later, so the closing tap cannot
  // reach the screen behind; then the popup goes away.
  void Close();
  // For the few popups that release showPopup at once (unless they opened another popup). Taps
  // behind still wait the same half second: the host's touch guard holds them whichever way a
  // popup closes.
  void CloseAtOnce();

 private:
  std::string Where(const std::string& name) const;
};

}  // namespace mirumoa
