/*
 * Decides for each tap whether the popup host lets it through. Opened, Left and Watch note when
 * popups come and go, Watch catching one that vanished unreported. Refusal weighs those times
 * against the live popup and the draw order, and an empty string lets the tap pass.
 */
#include "ui/popup_touch_guard.h"

#include "engine/input/input_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace mirumoa {
namespace {

bool Within(const engine::GameObject& o, const engine::GameObject& root) {
  for (const engine::GameObject* up = &o; up; up = up->Parent())
    if (up == &root) return true;
  return false;
}

}  // namespace

double PopupTouchGuard::Now() const {
  return host_.world().RealTime();
}

const engine::GameObject* PopupTouchGuard::LivePopup() const {
  const auto& children = host_.Children();
  // Searched from the end: a popup on its way out can still be a child, ahead of its successor.
  for (size_t i = children.size(); i-- > 0;)
    if (!children[i]->IsDestroyed()) return children[i].get();
  return nullptr;
}

void PopupTouchGuard::Opened(const engine::GameObject& popup) {
  openedId_ = popup.Id();
  openedAt_ = Now();
  showing_ = true;
}

void PopupTouchGuard::Left() {
  leftAt_ = Now();
  showing_ = false;
}

void PopupTouchGuard::Watch() {
  if (LivePopup()) {
    showing_ = true;
  } else if (showing_) {
    showing_ = false;
    leftAt_ = Now();
  }
}

std::string PopupTouchGuard::Refusal(const engine::GameObject& target) const {
  const engine::GameObject* popup = LivePopup();
  // The grace belongs to the popup Opened announced: 0.1 s after opening a tap is refused, at 0.2
  // s it passes.
  if (popup && Within(target, *popup))
    return popup->Id() == openedId_ && Now() - openedAt_ < kFirstTapSeconds ? kPopupJustOpened : "";
  // A popup that went since the last frame is leaving now.
  const bool covering = popup || showing_ || Now() - leftAt_ < kLeavingSeconds;
  if (covering && !Within(target, host_) && engine::DrawnBefore(target, host_)) return kBehindPopup;
  return "";
}

}  // namespace mirumoa
