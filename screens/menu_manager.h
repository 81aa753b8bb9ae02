#pragma once

#include "engine/scene/game_object.h"
#include "ui/layout_controller.h"
#include "ui/object_controller.h"

namespace mirumoa {

class AdController;

// The menu: the sound and reminder switches (each saved and in effect the moment it is
// pressed), the outside pages, the how-to view, the picture book and the way back to the garden.
// Its buttons have no guard of their own: nothing on this screen can be tapped into a bad state.
class MenuManager : public LayoutController {
 public:
  MenuManager();

  ObjectIndex GO = std::make_shared<ObjectMap>();
  engine::GameObject* popup = nullptr;
  AdController* adController = nullptr;
  // Each switch has an object for each state; exactly one of the two is shown.
  engine::GameObject* soundON = nullptr;
  engine::GameObject* soundOFF = nullptr;
  engine::GameObject* pushON = nullptr;
  engine::GameObject* pushOFF = nullptr;

  engine::Routine OnActiveLayout() override;

  void OnClickButtonSound();
  void OnClickButtonPush();
  void OnClickButtonOtherApp();
  void OnClickButtonTwitter();
  void OnClickButtonPrivacyPolicy();
  void OnClickButtonHowTo();
  void OnClickButtonDictionary();
  void OnClickButtonBack();

  void SoundSwitchChange();
  // Reminders switched off also withdraws every reminder, scheduled or shown.
  void PushImageChange();
  void SoundSwitchImageChange();

 private:
  engine::GameObject* Named(const char* name) const;
};

}  // namespace mirumoa
