#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/tween/tween_engine.h"

namespace engine::anim {
class SkeletonAnimation;
}

namespace mirumoa {

// On the garden's cat: its idle and happy loops and its walks out of and back into the garden.
// The cat's picture is the skeleton of the template kCatTemplate, which it puts under its own
// object when it wakes (standing on the bottom middle of the object's rectangle); the walks move
// and turn the object itself. While a walk runs, the shared state's isAnimation is set.
class CatAnimation : public engine::Component {
 public:
  static constexpr const char* kCatTemplate = "Prefabs/Characters/Cat";
  static constexpr engine::Vec3 kHome{-60, -300, -10};
  static constexpr engine::Vec3 kAway{-400, -300, -10};

  void Wait();
  void Happy();
  // Leaving on an adventure: after 0.3 s it turns around and walks off, then hides.
  void StartWalk();
  // Coming back: it appears at the garden's edge and walks home, happy.
  void FinishWalk();

  engine::Transform* catTF = nullptr;
  engine::anim::SkeletonAnimation* catSA = nullptr;

 protected:
  void Awake() override;

 private:
  void Loop(int track, const char* name, bool ambient);
  engine::tween::TweenSequence NewWalk();

  engine::tween::TweenSequence walk_;
};

}  // namespace mirumoa
