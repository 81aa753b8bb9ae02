/*
 * Measures a trip by the time since its stored start and writes the outcome to UserData, which
 * holds the state and flags read here. Init supplies the start and length; while readWait is set,
 * each Update checks the trip. The label shows the rest left by the last check that found the trip
 * unfinished.
 */
#include "garden/adventure_time_controller.h"

#include <algorithm>

#include "core/recovery_time.h"
#include "core/user_data.h"

namespace mirumoa {

void AdventureTimeController::Init(engine::DateTime _lastRecoveryTime, int _recoveryUnitSeconds) {
  lastRcoveryTime = _lastRecoveryTime;
  recoveryUnitSeconds = _recoveryUnitSeconds;
  // A trip of 10800 s becomes 3600 s here. The flag is stored along with the shortened length, so
  // a second Init on the same trip subtracts nothing.
  if (!UserData::GetFlag(key::kUseFeather) && UserData::GetFlag(key::kOpenItem(22))) {
    recoveryUnitSeconds -= useFeatherTime;
    UserData::SetInt(key::kAdventureRecoveryUnitSeconds, recoveryUnitSeconds);
    UserData::SetFlag(key::kUseFeather, true);
  }
}

void AdventureTimeController::Update() {
  if (readWait) UpdateActionPointStatus();
}

void AdventureTimeController::UpdateActionPointStatus() {
  if (UserData::GetAdventureState() != AdventureState::kNow) return;
  double elapsed = SecondsSince(lastRcoveryTime);
  if (UserData::GetFlag(key::kUseCoinAdventerReturn)) elapsed = recoveryUnitSeconds;
  // A video's reward is kept from the moment it is earned and applied once the video is gone.
  if (UserData::GetFlag(key::kShowMovieAdventerReturn) && !UserData::isRewardedAd) {
    UserData::SetFlag(key::kShowMovieAdventerReturn, false);
    elapsed = recoveryUnitSeconds;
  }
  if (recoveryUnitSeconds <= elapsed) {
    UserData::SetAdventureState(AdventureState::kFinish);
    // Cleared so the next trip can be shortened again.
    UserData::SetFlag(key::kUseFeather, false);
    return;
  }
  restRecoveryTime = recoveryUnitSeconds - elapsed;
  // The cap keeps the cast inside int's range.
  UserData::SetInt(key::kAdventureTime, static_cast<int>(std::min(restRecoveryTime, 2e9)));
}

std::string AdventureTimeController::GetRestRecoveryTimeLabel() const {
  return RestTimeLabel(restRecoveryTime);
}

}  // namespace mirumoa
