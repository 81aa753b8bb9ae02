#include "ui/popup_touch_guard.h"

#include <functional>

#include "engine/render/canvas.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace mirumoa {
namespace {

bool Within(const engine::GameObject& o, const engine::GameObject& root) {
  for (const engine::GameObject* up = &o; up; up = up->Parent())
    if (up == &root) return true;
  return false;
}

// Whether `o` is drawn before `host` and is not part of it: on an earlier canvas, or earlier on
// the same one.
bool DrawnBehind(const engine::GameObject& o, const engine::GameObject& host) {
  if (Within(o, host)) return false;
  const engine::GameObject* first = nullptr;
  std::function<void(const engine::GameObject&)> visit = [&](const engine::GameObject& at) {
    if (first) return;
    if (&at == &o || &at == &host) {
      first = &at;
      return;
    }
    for (const auto& child : at.Children()) visit(*child);
  };
  for (engine::Canvas* canvas : engine::Canvas::InDrawingOrder(host.world()))
    visit(canvas->gameObject());
  return first == &o;
}

}  // namespace

double PopupTouchGuard::Now() const {
  return host_.world().RealTime();
}

const engine::GameObject* PopupTouchGuard::LivePopup() const {
  const auto& children = host_.Children();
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
  if (popup && Within(target, *popup))
    return popup->Id() == openedId_ && Now() - openedAt_ < kFirstTapSeconds ? kPopupJustOpened : "";
  // A popup that went since the last frame is leaving now.
  const bool covering = popup || showing_ || Now() - leftAt_ < kLeavingSeconds;
  if (covering && DrawnBehind(target, host_)) return kBehindPopup;
  return "";
}

}  // namespace mirumoa
