#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/input/pointer.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace mirumoa {

// The one rule of where a finger may tap while a scene's popup host "Popup" is in use, asked by
// the touch path before every press and click on every screen that has popups:
// - while a popup is up, and for a moment after it goes, nothing drawn behind the host takes a
//   tap, whichever way the popup closed and whatever the shared flags say;
// - a popup takes no tap in its first moment, so the twin of the tap that opened it (a double
//   tap) cannot press what it shows.
// What is drawn over the host (the tutorial's overlays, the ads) is the guard's no concern.
class PopupTouchGuard : public engine::TouchGuard {
 public:
  // How long the screen behind stays closed to taps after a popup goes, in real seconds.
  static constexpr double kLeavingSeconds = 0.5;
  // How long a new popup ignores taps, in real seconds: a human double tap is 0.1 to 0.2 s apart.
  static constexpr double kFirstTapSeconds = 0.15;

  // Refusals, as the touch path reports them.
  static constexpr const char* kBehindPopup = "behind a popup";
  static constexpr const char* kPopupJustOpened = "popup just opened";

  explicit PopupTouchGuard(const engine::GameObject& host) : host_(host) {}

  // The host has just shown `popup`.
  void Opened(const engine::GameObject& popup);
  // A popup of the host is going now.
  void Left();
  // Once a frame: notes the moment the host stops showing a popup, should one go unannounced.
  void Watch();

  std::string Refusal(const engine::GameObject& target) const override;

 private:
  const engine::GameObject* LivePopup() const;
  double Now() const;

  const engine::GameObject& host_;
  uint64_t openedId_ = 0;
  double openedAt_ = -std::numeric_limits<double>::infinity();
  bool showing_ = false;
  double leftAt_ = -std::numeric_limits<double>::infinity();
};

}  // namespace mirumoa
