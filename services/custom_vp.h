#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class GameObject;
class VideoPlayer;
}  // namespace engine

namespace mirumoa {

// A looping video clip stored with the game, played on a scene object once the script's object
// is first shown, paused and resumed by a button that calls VPControl.
//
//   {"type": "CustomVP", "videoClip": "Clips/NightGarden", "screen": "HowToClip"}
//
// "screen" names the object that shows the video (this one when not given; the button that calls
// VPControl must be on the same object, as VPControl acts on the player of its own object).
class CustomVP : public engine::Component {
 public:
  CustomVP();

  std::string videoClip;
  engine::GameObject* screen = nullptr;

  // Pauses a playing clip, or plays a paused one from where it stopped.
  void VPControl();

  void Configure(engine::Properties& properties) override;
  std::optional<std::string> Validate() override;

 protected:
  void OnEnable() override;

 private:
  std::string screenName_;
};

}  // namespace mirumoa
