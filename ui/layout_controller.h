#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

namespace mirumoa {

// The base of every screen and popup controller. A controller sets itself up in OnActiveLayout,
// which runs on the frame after the controller became enabled (its scene loaded or its popup
// appeared), never on that same frame.
class LayoutController : public engine::Component {
 public:
  // The only way screens change scene: under the fade overlay.
  static void ChangeScene(const std::string& sceneName);

  // Runs once each time the controller becomes enabled, one frame later. The base version only
  // waits a frame.
  virtual engine::Routine OnActiveLayout();

  // A child of this controller's object: a direct child's name or a path of names joined by "/".
  engine::GameObject* Find(const std::string& target) const;
  engine::Transform* FindTransform(const std::string& target) const;
  void Show(const std::string& target) const;
  void Hide(const std::string& target) const;

 protected:
  // Binds button handler names to methods of the controller:
  //   BindHandlers<MenuManager>({{"OnClickButtonBack", &MenuManager::OnClickButtonBack}});
  template <typename Controller>
  void BindHandlers(
      std::initializer_list<std::pair<const char*, void (Controller::*)()>> handlers) {
    // Not a structured binding: the browser build's compiler cannot capture one.
    for (const auto& handler : handlers) {
      void (Controller::*method)() = handler.second;
      AddHandler(handler.first, [this, method](const std::string&) {
        (static_cast<Controller*>(this)->*method)();
      });
    }
  }

  // Controllers that need their own OnEnable call this one.
  void OnEnable() override;

 private:
  engine::Routine BecomeLive();
  void SetChildActive(const std::string& target, bool active) const;
};

}  // namespace mirumoa
