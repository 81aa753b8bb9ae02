#pragma once

#include <string>

#include "engine/scene/component.h"

namespace mirumoa {

// Press feedback for a sprite in a template: it shrinks while pressed (scale feedback) or is
// tinted grey while pressed (tint feedback), and the press plays the tap sound.
class ButtonAction : public engine::Component {
 public:
  static constexpr int kScaleFeedback = 0;
  static constexpr int kTintFeedback = 1;
  // The press shrinks the object by this much of its scale, not by a fraction of it: the
  // feedback is made for objects drawn at a large uniform scale.
  static constexpr float kPressShrink = 10;
  static constexpr float kTweenSeconds = 0.2f;

  int actionType = kScaleFeedback;
  // The object's normal uniform scale; when the data gives none, the scale the object has.
  float scale = 1;
  // For the template author only.
  std::string buttonName;

  void Configure(engine::Properties& properties) override;

 protected:
  void Awake() override;

 private:
  void TweenScale(float to);
  void Tint(float level);

  bool scaleGiven_ = false;
};

}  // namespace mirumoa
