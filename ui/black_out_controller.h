#pragma once

#include <functional>

#include "engine/render/graphic.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace mirumoa {

// The full-screen black overlay that covers every scene change. There is one, made at start-up
// from "Prefabs/BlackOut" and kept across scenes, so its state is class-wide. While it is shown
// its black image takes every touch, and `isBlackOuting` makes the touch handlers refuse input.
class BlackOutController : public engine::Component {
 public:
  static inline engine::GameObject* GO = nullptr;
  // The overlay's black image; its alpha is the fade level.
  static inline engine::Image* SR = nullptr;
  static inline BlackOutController* blackOutController = nullptr;
  static inline engine::RoutineId blackOutRoutine = 0;
  static inline engine::RoutineId blackInRoutine = 0;
  static constexpr float fadeFrameCount = 14.0f;
  static inline bool isBlackOuting = false;

  // Fades to black over 14 frames, then runs `finishAction` on the frame after.
  static void ToBlack(std::function<void()> finishAction);
  // Fully black at once; holds three frames, then fades back to clear over 14.
  static void FromBlack();
  // Fully black and shown at once, without a fade; stays until FromBlack or ForceDisable.
  static void DirectBlack();
  // Stops the fades and hides the overlay, from any state.
  static void ForceDisable();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static void Show(float alpha);
  static void SetAlpha(float alpha);
  engine::Routine FadeOut(std::function<void()> finishAction);
  engine::Routine FadeIn();
};

}  // namespace mirumoa
