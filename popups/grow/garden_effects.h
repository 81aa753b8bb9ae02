#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace mirumoa {

// The garden's small motions. Each plays one tween sequence on its own object and has no other
// effect on the game; the tween engine drives them, so none has per-frame code.

// A plant squashing and stretching, forever: a 1.5 s rest, then down, up past its size and
// back, 2.5 s a cycle. The shapes are relative to the plant's own scale.
class PlantAnimation : public engine::Component {
 public:
  engine::Transform* TF = nullptr;

 protected:
  void Start() override;
};

// A mark popping into place each time it is shown: from flat and wide to tall and thin, then
// settling a little larger than its picture.
class GrowMarkAnimation : public engine::Component {
 public:
  engine::Transform* TF = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// A sparkle fading in and out, after a pause of 0 or 1 s drawn anew for every cycle.
class ShineAnimation : public engine::Component {
 public:
  engine::Image* IM = nullptr;

 protected:
  void Start() override;

 private:
  void Cycle();
};

// The tutorial's hand at the steps that ask the player to move the garden's screen: it slides
// the way the finger should, fades, and starts again. At any other step it stays still.
class HandAnimation : public engine::Component {
 public:
  engine::Transform* TF = nullptr;
  engine::Image* IM = nullptr;

 protected:
  void Start() override;
};

}  // namespace mirumoa
