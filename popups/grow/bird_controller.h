#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/time/date_time.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace mirumoa {

class PopupController;

// The visiting bird, on the garden's object "BirdController": its wait between visits (timed
// against the stored "BirdDT", so it runs on while the game is closed), its flights in and out,
// and its tap while it perches. The first visit is called by the fourth trip's reward.
class BirdController : public engine::Component {
 public:
  static constexpr int BIRD_INTERVAL_SECONDS = 14400;

  BirdController();

  engine::GameObject* birdGO = nullptr;
  PopupController* popupController = nullptr;
  engine::DateTime lastRcoveryTime;
  int recoveryUnitSeconds = 0;
  double restRecoveryTime = 0;
  bool readWait = false;

  void Init(engine::DateTime _lastRecoveryTime, int _recoveryUnitSeconds);
  void UpdateActionPointStatus();
  void InAnimation();
  void OutAnimation();
  void OnClickBird();

  // The animation the bird's skeleton plays now: "fly", "wait", or "" while it is away.
  std::string Animation() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Play(const std::string& animation);
};

}  // namespace mirumoa
