#pragma once

#include "engine/scene/component.h"
#include "engine/time/date_time.h"

namespace mirumoa {

// The visiting bird's wait between visits, on the garden's object "BirdController". What the
// adventure reward needs of it is here: starting a wait. Its flights and its tap come with the
// bird's visits.
class BirdController : public engine::Component {
 public:
  static constexpr int BIRD_INTERVAL_SECONDS = 14400;

  engine::DateTime lastRcoveryTime;
  int recoveryUnitSeconds = 0;
  double restRecoveryTime = 0;
  bool readWait = false;

  void Init(engine::DateTime _lastRecoveryTime, int _recoveryUnitSeconds);
};

}  // namespace mirumoa
