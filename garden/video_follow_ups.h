#pragma once

namespace mirumoa {

class GardenScene;

// What a rewarded video pays once it has left the screen. The ad service only raises a flag;
// the reward is a stored key for the timer it speeds up, or a popup, named by the action the
// video was asked for.
class VideoFollowUps {
 public:
  explicit VideoFollowUps(GardenScene& scene) : scene_(scene) {}

  // Run on every garden tick while a video has paid out.
  void MovieFinishAction() const;
  // At set-up: the popup of a video's reward that a game closed before paying still owes.
  void ResumeOwedReward() const;

 private:
  GardenScene& scene_;
};

}  // namespace mirumoa
