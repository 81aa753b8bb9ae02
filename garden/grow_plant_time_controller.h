#pragma once

#include <string>

#include "core/recovery_time.h"
#include "core/save_keys.h"
#include "engine/scene/component.h"
#include "engine/time/date_time.h"

namespace mirumoa {

// The countdown of one grow place. The growth lives in the place's keys, so the timer is
// rebuilt from them on every garden load and time runs on while the game is closed. Every tick
// rewrites the place's stage and time left; at zero it raises the place's "GrowFinish".
class GrowPlantTimeController : public engine::Component {
 public:
  explicit GrowPlantTimeController(int place) : place_(place) {}

  static constexpr int kVideoCompletesAtSeconds = kVideoCompletesGrowthAtSeconds;

  // Share of the seed's grow time that one shortening video takes off, in percent.
  int adShortPercentage = 50;
  int recoveryUnitSeconds = 0;
  int growTime = 0;
  // Stage thresholds, in seconds left.
  int growTime10 = 0, growTime40 = 0, growTime70 = 0;
  int shortTime = 0;
  double restRecoveryTime = 0;
  engine::DateTime lastRcoveryTime;
  bool readWait = false;

  // Fixes the shortening amount at a growth's first start; later loads keep the stored one.
  void Init(engine::DateTime start, int seedGrowTime, int growthLength);
  void UpdateActionPointStatus();
  std::string GetRestRecoveryTimeLabel() const;

  int Place() const { return place_; }

 protected:
  void Update() override;

 private:
  key::Key Key(const key::Family& family) const;

  int place_;
};

class GrowPlantTime1Controller : public GrowPlantTimeController {
 public:
  GrowPlantTime1Controller() : GrowPlantTimeController(1) {}
};

class GrowPlantTime2Controller : public GrowPlantTimeController {
 public:
  GrowPlantTime2Controller() : GrowPlantTimeController(2) {}
};

}  // namespace mirumoa
