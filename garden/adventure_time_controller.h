#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/time/date_time.h"

namespace mirumoa {

// The cat's trip, timed against its stored start so it goes on while the game is closed. When
// the time is over (or the cat was called back) it moves "AdventerState" from "Now" to "Finish".
class AdventureTimeController : public engine::Component {
 public:
  int recoveryUnitSeconds = 0;
  // What the feather takes off a trip.
  int useFeatherTime = 7200;
  double restRecoveryTime = 0;
  engine::DateTime lastRcoveryTime;
  bool readWait = false;

  // Takes the feather's time off once per trip, however often the garden reloads.
  void Init(engine::DateTime _lastRecoveryTime, int _recoveryUnitSeconds);
  void UpdateActionPointStatus();
  std::string GetRestRecoveryTimeLabel() const;

 protected:
  void Update() override;
};

}  // namespace mirumoa
