/*
 * Turns the stored growth and trip timers into reminders on the device. ScheduleReminders
 * withdraws the old set, then adds the trip and both growing places, taking each delay from
 * GrowSecondsLeft or AdventureSecondsLeft. The calls that reach the notification service do
 * nothing on a device without one.
 */
#include "services/local_push_notification_controller.h"

#include <algorithm>
#include <optional>

#include "core/recovery_time.h"
#include "core/user_data.h"
#include "engine/device/notifications.h"
#include "engine/device/services.h"

namespace mirumoa {
namespace {

// Whole seconds as the timers store them, never below 0 and always fitting the stored integer.
int StoredSeconds(double seconds) {
  // The clamp comes before the cast because converting a double outside the range of int is
  // undefined. An overdue -40 becomes 0, and 2e9 still fits 32 bits.
  return static_cast<int>(std::clamp(seconds, 0.0, 2e9));
}

// `length` seconds from the stored start, or the stored time left when no start can be read.
int SecondsLeft(const key::Key& startKey, double length, const key::Key& storedKey) {
  std::optional<engine::DateTime> start = UserData::GetTime(startKey);
  if (!start) return StoredSeconds(UserData::GetInt(storedKey));
  // A length of 900 begun 100 seconds ago gives 800. Fractions are cut off: 28799.6 is stored as
  // 28799.
  return StoredSeconds(length - SecondsSince(*start));
}

void ScheduleGrowReminder(int place, int badge) {
  // Plant number 0 means nothing grows here, and step 4 is a finished plant; neither has anything
  // to announce.
  if (UserData::GetInt(key::kGrowPlantNumber(place)) == 0 ||
      UserData::GetInt(key::kPlantStep(place)) == 4)
    return;
  LocalPushNotificationController::AddSchedule(
      "育成場" + std::to_string(place), "植物が完成しました", badge,
      LocalPushNotificationController::GrowSecondsLeft(place),
      LocalPushNotificationController::kChannel);
}

}  // namespace

void LocalPushNotificationController::RegisterChannel(const std::string& cannelId,
                                                      const std::string& title,
                                                      const std::string& description) {
  if (auto* n = engine::Device().notifications) n->RegisterChannel(cannelId, title, description);
}

void LocalPushNotificationController::AddSchedule(const std::string& title,
                                                  const std::string& message, int badgeCount,
                                                  int elapsedTime, const std::string& cannelId) {
  if (auto* n = engine::Device().notifications)
    n->Schedule(cannelId, title, message, badgeCount, elapsedTime);
}

void LocalPushNotificationController::AllClear() {
  if (auto* n = engine::Device().notifications) n->CancelAll();
}

void LocalPushNotificationController::RequestPermission() {
  if (auto* n = engine::Device().notifications) n->RequestPermission();
}

int LocalPushNotificationController::GrowSecondsLeft(int place) {
  // Tested first, so a growth paid for in coins is due at once whatever start and length are
  // stored.
  if (UserData::GetFlag(key::kUseCoinGrow(place))) return 0;
  double length = UserData::GetInt(key::kGrowSeconds(place));
  if (UserData::GetFlag(key::kShowMovieGrowShortened(place))) {
    // A video finishes a short growth outright and only takes kShortTime off a longer one. For
    // length 3606, short time 1803 and 6 seconds gone, 3606 - 1803 - 6 leaves 1797.
    if (length <= kVideoCompletesGrowthAtSeconds) return 0;
    length -= UserData::GetInt(key::kShortTime(place));
  }
  return SecondsLeft(key::kGrowStartDT(place), length, key::kGrowRemainingTime(place));
}

int LocalPushNotificationController::AdventureSecondsLeft() {
  if (UserData::GetFlag(key::kUseCoinAdventerReturn) ||
      UserData::GetFlag(key::kShowMovieAdventerReturn))
    return 0;
  return SecondsLeft(key::kAdventureStartTime, UserData::GetInt(key::kAdventureRecoveryUnitSeconds),
                     key::kAdventureTime);
}

void LocalPushNotificationController::ScheduleReminders(bool videoRequested) {
  // A raised kIsPush means reminders are off, contrary to how it reads. The return has to stay
  // ahead of AllClear so that an earlier schedule survives.
  if (UserData::GetFlag(key::kIsPush) || videoRequested) return;
  AllClear();
  if (UserData::GetAdventureState() == AdventureState::kNow)
    AddSchedule("冒険", "冒険から帰ってきました", 1, AdventureSecondsLeft(), kChannel);
  ScheduleGrowReminder(1, 2);
  ScheduleGrowReminder(2, 3);
}

}  // namespace mirumoa
