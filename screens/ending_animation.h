#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Graphic;
}  // namespace engine

namespace mirumoa {

// The garden's all-plant overlay ("AllPlantAnimation"): each time it is shown the night
// darkens, all 74 plants rise in a gentle wave from left to right in two bands around the
// message, and only when they have risen may a tap on "EndingBackground" lead on to the ending
// scene (SetFlag). The plants are made the first time, as "EndingPlant1" to "EndingPlant74",
// from the small copies of the plant table's grown pictures.
//
// The tap prompt "EndingHint" is in its place, dimmed, from the start, over a thin line
// ("EndingWait") that fills while the plants rise: the player sees that the moment is playing and
// that a tap will come. When taps are taken the prompt brightens, the line goes, and the prompt
// breathes gently until the tap.
class EndingAnimation : public engine::Component {
 public:
  static constexpr int kPlants = 74;
  static constexpr float kBackgroundSeconds = 0.8f;
  // From the first plant starting to rise to the last one.
  static constexpr float kWaveSeconds = 2.2f;
  static constexpr float kRiseSeconds = 1.2f;
  static constexpr float kMessageAt = 2.4f;
  static constexpr float kMessageSeconds = 1.0f;
  // The animation has played: taps are taken from here on, and the hint brightens.
  static constexpr float kSeconds = 3.9f;
  static constexpr float kHintSeconds = 0.6f;
  // The waiting prompt's share of its own alpha, and how low it breathes once it is tappable.
  static constexpr float kHintWaiting = 0.4f;
  static constexpr float kHintBreath = 0.55f;
  static constexpr float kBreathSeconds = 1.4f;

  // Where plant `index` (0 to 73) stands on the 720 x 1280 canvas, and when it starts to rise.
  struct Place {
    engine::Vec2 position;
    float delay = 0;
  };
  static Place PlantPlace(int index);

  // The animation has played: the garden's ending background may take its tap.
  void SetFlag();

 protected:
  void OnEnable() override;

 private:
  void MakePlants();
  // Fades every graphic of the object to a share `to` of its own alpha, from a share `from` set at
  // once, or without `from` from wherever it is when the fade starts.
  void Fade(engine::GameObject& object, std::optional<float> from, float to, float delay,
            float seconds);
  void FadeIn(engine::GameObject& object, float delay, float seconds) {
    Fade(object, 0, 1, delay, seconds);
  }
  void ShowHint(engine::GameObject& hint);
  void ShowWait(engine::GameObject& wait);
  void Rise(engine::GameObject& plant, const Place& place);

  engine::GameObject* plants_ = nullptr;
  // Every graphic's own alpha, read the first time the overlay shows.
  std::map<engine::Graphic*, float> alpha_;
};

}  // namespace mirumoa
