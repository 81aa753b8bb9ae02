#include "garden/adventure_time_controller.h"

#include <algorithm>

#include "core/recovery_time.h"
#include "core/user_data.h"

namespace mirumoa {

void AdventureTimeController::Init(engine::DateTime _lastRecoveryTime, int _recoveryUnitSeconds) {
  lastRcoveryTime = _lastRecoveryTime;
  recoveryUnitSeconds = _recoveryUnitSeconds;
  if (!UserData::GetFlag("UseFeather") && UserData::GetFlag("OpenItem22")) {
    recoveryUnitSeconds -= useFeatherTime;
    UserData::SetInt("AdventureRecoveryUnitSeconds", recoveryUnitSeconds);
    UserData::SetFlag("UseFeather", true);
  }
}

void AdventureTimeController::Update() {
  if (readWait) UpdateActionPointStatus();
}

void AdventureTimeController::UpdateActionPointStatus() {
  if (UserData::GetString("AdventerState") != "Now") return;
  double elapsed = SecondsSince(lastRcoveryTime);
  if (UserData::GetFlag("UseCoinAdventerReturn")) elapsed = recoveryUnitSeconds;
  if (UserData::GetFlag("ShowMovieAdventerReturn")) {
    UserData::SetFlag("ShowMovieAdventerReturn", false);
    elapsed = recoveryUnitSeconds;
  }
  if (recoveryUnitSeconds <= elapsed) {
    UserData::SetString("AdventerState", "Finish");
    UserData::SetFlag("UseFeather", false);
    return;
  }
  restRecoveryTime = recoveryUnitSeconds - elapsed;
  UserData::SetInt("AdventureTime", static_cast<int>(std::min(restRecoveryTime, 2e9)));
}

std::string AdventureTimeController::GetRestRecoveryTimeLabel() const {
  return RestTimeLabel(restRecoveryTime);
}

}  // namespace mirumoa
