#pragma once

#include "engine/scene/component.h"
#include "ui/layout_controller.h"
#include "ui/object_controller.h"

namespace mirumoa {

class AdController;
class PopupController;

// The title screen: music, a pulsing start button, and, until the tutorial has been finished,
// a fresh start from an empty save on every visit.
class TitleManager : public LayoutController {
 public:
  TitleManager();

  ObjectIndex frontGO = std::make_shared<ObjectMap>();
  ObjectIndex backGO = std::make_shared<ObjectMap>();
  AdController* adController = nullptr;
  engine::GameObject* popup = nullptr;
  PopupController* popupController = nullptr;

  engine::Routine OnActiveLayout() override;
  void OnClickStart();

 private:
  void StartButtonPulse();
};

}  // namespace mirumoa
