#pragma once

#include <string>

#include "ui/layout_controller.h"

namespace mirumoa {

// The screen controller of a scene that only leads back (scenes whose own screens are still to
// be built): its "ButtonBack" returns to the garden under the fade, or to "backScene". It shows
// the ads its screen will show: none, or the rectangle banner ("rectangleBanner": true), and may
// set one saved flag when it opens ("setFlag"), as the screen it stands in for does. The
// stand-in menu's "ButtonDictionary" opens the picture book.
class PlainSceneManager : public LayoutController {
 public:
  PlainSceneManager();
  bool rectangleBanner = false;
  std::string backScene = "GameScene";
  std::string setFlag;

  engine::Routine OnActiveLayout() override;
  void OnClickButtonBack();
  void OnClickButtonDictionary();
  void Configure(engine::Properties& properties) override;

 private:
  static void Go(const std::string& scene);
};

}  // namespace mirumoa
