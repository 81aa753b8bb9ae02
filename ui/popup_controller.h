#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "ui/object_controller.h"
#include "ui/popup_touch_guard.h"

namespace engine {
class InputSystem;
class World;
}  // namespace engine

namespace mirumoa {

// The popup host "Popup" of a scene: shows at most one popup at a time, as its child, and keeps
// the shared `showPopup` up while a popup is open and for a moment after it closes, so the tap
// that closed it cannot reach the screen underneath. While it is enabled its touch guard rules
// every tap of the scene (see PopupTouchGuard).
class PopupController : public engine::Component {
 public:
  // How long `showPopup` outlasts a closed popup, in real time.
  static constexpr float kDelayFlagSeconds = 0.5f;

  // The index of the host's whole subtree, renewed each time a popup opens.
  ObjectIndex GO = std::make_shared<ObjectMap>();

  // Removes any open popup and opens the template "Prefabs/Popup/" + `_name`.
  void OpenPopup(const std::string& _name);
  // Removes every open popup (at the end of the frame); leaves `showPopup` alone.
  void HidePopup();
  // Popups call this as they close: clears `showPopup` after the delay, unless a popup is open
  // by then.
  void DelayFlag();
  // A popup of this host is going now: the screen behind stays closed to taps for a moment.
  void Left();
  // Whether the scene's host "Popup" shows a popup that is not on its way out.
  static bool AnyPopupOpen(const engine::World& world);

  void OnDestroy() override;

  void SetObject();
  static void SetFlag();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  PopupTouchGuard& Guard();

  std::unique_ptr<PopupTouchGuard> guard_;
  engine::InputSystem* guarded_ = nullptr;
};

}  // namespace mirumoa
