#include "garden/grow_plant_time_controller.h"

#include <algorithm>

#include "core/recovery_time.h"
#include "core/user_data.h"

namespace mirumoa {

std::string GrowPlantTimeController::Key(const char* family) const {
  return NumberedKey(family, place_);
}

void GrowPlantTimeController::Init(engine::DateTime start, int seedGrowTime, int growthLength) {
  lastRcoveryTime = start;
  recoveryUnitSeconds = growthLength;
  growTime = seedGrowTime;
  growTime10 = growTime - (growTime / 100) * 10;
  growTime40 = growTime - (growTime / 100) * 40;
  growTime70 = growTime - (growTime / 100) * 70;
  if (int stored = UserData::GetInt(Key("ShortTime")); stored != 0) {
    shortTime = stored;
    return;
  }
  shortTime = adShortPercentage * (growTime / 100);
  UserData::SetInt(Key("ShortTime"), shortTime);
  UserData::SetInt(Key("GrowSeconds"), recoveryUnitSeconds);
}

void GrowPlantTimeController::Update() {
  if (readWait) UpdateActionPointStatus();
}

void GrowPlantTimeController::UpdateActionPointStatus() {
  if (UserData::GetInt(Key("GrowPlantNumber")) == 0 || UserData::GetInt(Key("PlantStep")) == 4)
    return;
  double elapsed = SecondsSince(lastRcoveryTime);
  if (UserData::GetFlag(Key("UseCoinGrow"))) elapsed = recoveryUnitSeconds;
  if (UserData::GetFlag(Key("ShowMovieGrowShortened"))) {
    UserData::SetFlag(Key("ShowMovieGrowShortened"), false);
    const int growSeconds = UserData::GetInt(Key("GrowSeconds"));
    if (growSeconds <= kVideoCompletesAtSeconds) {
      elapsed = recoveryUnitSeconds;
    } else {
      recoveryUnitSeconds = growSeconds - shortTime;
      UserData::SetInt(Key("GrowSeconds"), recoveryUnitSeconds);
    }
  }
  if (elapsed >= recoveryUnitSeconds || restRecoveryTime < 0) {
    UserData::SetInt(Key("PlantStep"), 4);
    UserData::SetFlag(Key("GrowFinish"), true);
    return;
  }
  restRecoveryTime = UserData::GetInt(Key("GrowSeconds")) - elapsed;
  // A clock set far back makes the time left huge; it still has to fit the stored integer.
  const int rest = static_cast<int>(std::min(restRecoveryTime, 2e9));
  UserData::SetInt(Key("GrowRemainingTime"), rest);
  int step = 3;
  if (rest >= growTime10)
    step = 10;
  else if (rest >= growTime40)
    step = 1;
  else if (rest >= growTime70)
    step = 2;
  UserData::SetInt(Key("PlantStep"), step);
}

std::string GrowPlantTimeController::GetRestRecoveryTimeLabel() const {
  return RestTimeLabel(restRecoveryTime);
}

}  // namespace mirumoa
