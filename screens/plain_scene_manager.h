#pragma once

#include "ui/layout_controller.h"

namespace mirumoa {

// The screen controller of a scene that only leads back to the garden (scenes whose own screens
// are still to be built): its "ButtonBack" returns to the garden under the fade.
class PlainSceneManager : public LayoutController {
 public:
  PlainSceneManager();
  void OnClickButtonBack();
};

}  // namespace mirumoa
