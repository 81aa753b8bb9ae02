#pragma once

#include "engine/scene/component.h"

namespace mirumoa {

class AdController;

// The cues of the ending's end animation "EndAnim", called by the animation as it reaches them.
class EndAnimationController : public engine::Component {
 public:
  EndAnimationController();

  AdController* adController = nullptr;

  // The second network's banner appears.
  void ShowBannerAd();
  // The animation's sound cue; the ending keeps the garden's music and adds nothing.
  void SetSoundFinish();

 protected:
  void Awake() override;
};

}  // namespace mirumoa
