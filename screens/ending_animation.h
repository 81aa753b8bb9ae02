#pragma once

#include "engine/scene/component.h"

namespace mirumoa {

// The garden's all-plant overlay: each time it is shown it fades in with its message, and only
// when that has played may a tap lead on to the ending scene.
class EndingAnimation : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 2.0f;

  EndingAnimation();

  // The animation has played: the garden's ending background may take its tap.
  void SetFlag();

 protected:
  void OnEnable() override;
};

}  // namespace mirumoa
