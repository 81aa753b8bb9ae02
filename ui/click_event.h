#pragma once

#include <functional>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace mirumoa {

// Registers touch actions on scene objects. Each setter makes the object touchable if it is not
// (a box collider over its rectangle), gives it the handler of its kind if it has none, stores
// `action` under `uniqueId` (replacing what that id held) and sets the handler's
// `enableChainClick`, which therefore follows the latest registration for all its actions.
class ClickEvent {
 public:
  using Action = std::function<void()>;

  static void SetOnClickEvent(engine::GameObject& obj, Action action, bool enableChainClick,
                              int uniqueId);
  static void SetOnClickEvent(engine::Transform& TF, Action action, bool enableChainClick,
                              int uniqueId);
  static void SetOnPressEvent(engine::GameObject& obj, Action action, bool enableChainClick,
                              int uniqueId);
  static void SetOnPressEvent(engine::Transform& TF, Action action, bool enableChainClick,
                              int uniqueId);
  static void SetOnReleaseEvent(engine::GameObject& obj, Action action, bool enableChainClick,
                                int uniqueId);
  static void SetOnReleaseEvent(engine::Transform& TF, Action action, bool enableChainClick,
                                int uniqueId);
  static void SetOnEnterEvent(engine::GameObject& obj, Action action, bool enableChainClick,
                              int uniqueId);
  static void SetOnEnterEvent(engine::Transform& TF, Action action, bool enableChainClick,
                              int uniqueId);
  static void SetOnExitEvent(engine::GameObject& obj, Action action, bool enableChainClick,
                             int uniqueId);
  static void SetOnExitEvent(engine::Transform& TF, Action action, bool enableChainClick,
                             int uniqueId);

 private:
  template <typename Handler>
  static void Register(engine::GameObject& obj, Action action, bool enableChainClick, int uniqueId);
};

}  // namespace mirumoa
