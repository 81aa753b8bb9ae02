#pragma once

#include "engine/scene/game_object.h"
#include "screens/ending_skeleton.h"
#include "ui/layout_controller.h"
#include "ui/object_controller.h"

namespace engine {
class Animator;
}

namespace mirumoa {

class AdController;

// The ending, once every plant has been found: a 20-second scene of the cat and a signboard on
// one timeline, the end animation, links to the store and the maker, and the way back to the
// title. Entering it marks the ending as seen for good.
class ClearManager : public LayoutController {
 public:
  // The timeline, in seconds from its start.
  static constexpr float kWalkEnd = 4, kGrow = 5, kSignBoard = 11, kSurprise = 16.5f,
                         kSurpriseMoveSeconds = 3, kEndAnim = 18, kHappy = 20;

  ClearManager();

  ObjectIndex GO = std::make_shared<ObjectMap>();
  AdController* adController = nullptr;
  EndingSkeleton catSA;
  EndingSkeleton signBoardSA;
  engine::Animator* endA = nullptr;
  engine::GameObject* popup = nullptr;

  engine::Routine OnActiveLayout() override;

  void OnClickButtonTop();
  void OnClickButtonReview();
  void OnClickOtherApp();
  void OnClickButtonTwitter();

  void SetAnimation();

 private:
  engine::GameObject* Named(const char* name) const;

  engine::GameObject* cat_ = nullptr;
  engine::GameObject* signBoard_ = nullptr;
  engine::GameObject* endAnim_ = nullptr;
};

}  // namespace mirumoa
