#pragma once

#include "ui/layout_controller.h"

namespace mirumoa {

// The screen controller of a scene that only leads back to the garden (scenes whose own screens
// are still to be built): its "ButtonBack" returns to the garden under the fade; the stand-in
// menu's "ButtonDictionary" opens the picture book.
class PlainSceneManager : public LayoutController {
 public:
  PlainSceneManager();
  void OnClickButtonBack();
  void OnClickButtonDictionary();

 private:
  static void Go(const char* scene);
};

}  // namespace mirumoa
