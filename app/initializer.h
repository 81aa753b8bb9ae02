#pragma once

#include "core/initializer_state.h"
#include "engine/scene/component.h"

namespace mirumoa {

// The scene the boot scene opens once everything is prepared.
inline constexpr const char* kTitleScene = "TitleScene";

// Prepares, once per process, what every later scene relies on: the language, ads, the
// notification channel, and the persistent ad controller, fade overlay and sound root.
class Initializer : public engine::Component {
 protected:
  void Awake() override;
};

// Waits for the preparation, then opens the title.
class BootManager : public engine::Component {
 protected:
  void Awake() override;

 private:
  engine::Routine WaitAndOpenTitle();
};

}  // namespace mirumoa
