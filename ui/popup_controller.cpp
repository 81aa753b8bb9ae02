#include "ui/popup_controller.h"

#include "core/user_data.h"
#include "engine/device/log.h"
#include "engine/input/input_system.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"

namespace mirumoa {

void PopupController::OpenPopup(const std::string& _name) {
  HidePopup();
  UserData::showPopup = true;
  engine::GameObject& host = gameObject();
  engine::Loader::Instance popup =
      engine::Loader::Instantiate(host.world(), "Prefabs/Popup/" + _name, &host);
  if (!popup.object) {
    // No popup came up, so nothing would ever close it: the screen behind must stay usable.
    engine::LogError("PopupController: " + popup.error);
    UserData::showPopup = false;
    return;
  }
  // Again: the new popup's own set-up may have touched the flag while it woke.
  UserData::showPopup = true;
  Guard().Opened(*popup.object);
  SetObject();
}

PopupTouchGuard& PopupController::Guard() {
  if (!guard_) guard_ = std::make_unique<PopupTouchGuard>(gameObject());
  return *guard_;
}

void PopupController::OnEnable() {
  guarded_ = engine::InputSystem::Current();
  if (guarded_) guarded_->AddGuard(&Guard());
}

void PopupController::OnDisable() {
  // The input system may have gone first, at the end of a test or of the game.
  if (guarded_ && guarded_ == engine::InputSystem::Current()) guarded_->RemoveGuard(&Guard());
  guarded_ = nullptr;
}

void PopupController::Update() {
  Guard().Watch();
}

void PopupController::HidePopup() {
  for (const auto& child : gameObject().Children())
    if (!child->IsDestroyed()) {
      child->Destroy();
      Left();
    }
}

void PopupController::Left() {
  Guard().Left();
}

void PopupController::DelayFlag() {
  // Not owned by the host: the flag must come down even if the scene changes meanwhile. But a
  // popup opened since (a follow-up, an unlock notice after a harvest) keeps it up: the screen
  // behind must never take taps under an open popup.
  Left();
  engine::World& world = gameObject().world();
  world.Tweens().DelayedCall(
      kDelayFlagSeconds,
      [&world] {
        if (!AnyPopupOpen(world)) SetFlag();
      },
      /*realTime=*/true);
}

bool PopupController::AnyPopupOpen(const engine::World& world) {
  const engine::GameObject* host = world.Find("Popup");
  if (!host) return false;
  for (const auto& child : host->Children())
    if (!child->IsDestroyed()) return true;
  return false;
}

void PopupController::OnDestroy() {
  // A scene change takes the host with the popup open on it, and that popup never closes: its
  // flag would stay up and the next screen would refuse every tap. Another host's open popup
  // still holds it.
  if (gameObject().Children().empty()) return;
  for (const engine::GameObject* host : gameObject().world().FindAll("Popup")) {
    if (host == &gameObject() || host->IsDestroyed()) continue;
    for (const auto& child : host->Children())
      if (!child->IsDestroyed()) return;
  }
  SetFlag();
}

void PopupController::SetObject() {
  // The popups on their way out are still children; the new one is last, so its names win.
  ObjectController::GetAllObjects(gameObject());
  GO = ObjectController::ObjectGO;
  ObjectController::HideDictionary();
}

void PopupController::SetFlag() {
  UserData::showPopup = false;
}

}  // namespace mirumoa
