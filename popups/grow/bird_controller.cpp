#include "popups/grow/bird_controller.h"

namespace mirumoa {

void BirdController::Init(engine::DateTime _lastRecoveryTime, int _recoveryUnitSeconds) {
  lastRcoveryTime = _lastRecoveryTime;
  recoveryUnitSeconds = _recoveryUnitSeconds;
  readWait = true;
}

}  // namespace mirumoa
