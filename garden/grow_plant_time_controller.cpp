/*
 * Turns a growth's start time and length into the stage and time left kept in its place's save
 * keys. Init has to run before readWait is set, because each tick relies on the thresholds and
 * length it fills in. Step 4 ends the countdown: later ticks return without writing.
 */
#include "garden/grow_plant_time_controller.h"

#include <algorithm>

#include "core/recovery_time.h"
#include "core/user_data.h"

namespace mirumoa {

key::Key GrowPlantTimeController::Key(const key::Family& family) const {
  return family(place_);
}

void GrowPlantTimeController::Init(engine::DateTime start, int seedGrowTime, int growthLength) {
  lastRcoveryTime = start;
  recoveryUnitSeconds = growthLength;
  growTime = seedGrowTime;
  // Taken from the seed's full time, so a shortened growth skips ahead in stage. 7200 s gives
  // 6480, 4320 and 2160.
  growTime10 = growTime - (growTime / 100) * 10;
  growTime40 = growTime - (growTime / 100) * 40;
  growTime70 = growTime - (growTime / 100) * 70;
  // A stored amount means the growth is being reloaded; returning here keeps a length already cut
  // by a video.
  if (int stored = UserData::GetInt(Key(key::kShortTime)); stored != 0) {
    shortTime = stored;
    return;
  }
  // Divides first, so the remainder below 100 s is lost: 7200 gives 3600.
  shortTime = adShortPercentage * (growTime / 100);
  UserData::SetInt(Key(key::kShortTime), shortTime);
  UserData::SetInt(Key(key::kGrowSeconds), recoveryUnitSeconds);
}

void GrowPlantTimeController::Update() {
  if (readWait) UpdateActionPointStatus();
}

void GrowPlantTimeController::UpdateActionPointStatus() {
  if (UserData::GetInt(Key(key::kGrowPlantNumber)) == 0 ||
      UserData::GetInt(Key(key::kPlantStep)) == 4)
    return;
  double elapsed = SecondsSince(lastRcoveryTime);
  if (UserData::GetFlag(Key(key::kUseCoinGrow))) elapsed = recoveryUnitSeconds;
  // A video's reward is kept from the moment it is earned and applied once the video is gone.
  if (UserData::GetFlag(Key(key::kShowMovieGrowShortened)) && !UserData::isRewardedAd) {
    UserData::SetFlag(Key(key::kShowMovieGrowShortened), false);
    const int growSeconds = UserData::GetInt(Key(key::kGrowSeconds));
    if (growSeconds <= kVideoCompletesAtSeconds) {
      elapsed = recoveryUnitSeconds;
    } else {
      recoveryUnitSeconds = growSeconds - shortTime;
      UserData::SetInt(Key(key::kGrowSeconds), recoveryUnitSeconds);
    }
  }
  // The length may just have been shortened, so a video can finish the growth in this same tick.
  if (elapsed >= recoveryUnitSeconds || restRecoveryTime < 0) {
    UserData::SetInt(Key(key::kPlantStep), 4);
    UserData::SetFlag(Key(key::kGrowFinish), true);
    return;
  }
  restRecoveryTime = UserData::GetInt(Key(key::kGrowSeconds)) - elapsed;
  // A clock set far back makes the time left huge; it still has to fit the stored integer.
  const int rest = static_cast<int>(std::min(restRecoveryTime, 2e9));
  UserData::SetInt(Key(key::kGrowRemainingTime), rest);
  // Stays 3 below the last threshold; 10 is the earliest stage.
  int step = 3;
  if (rest >= growTime10)
    step = 10;
  else if (rest >= growTime40)
    step = 1;
  else if (rest >= growTime70)
    step = 2;
  UserData::SetInt(Key(key::kPlantStep), step);
}

std::string GrowPlantTimeController::GetRestRecoveryTimeLabel() const {
  return RestTimeLabel(restRecoveryTime);
}

}  // namespace mirumoa
