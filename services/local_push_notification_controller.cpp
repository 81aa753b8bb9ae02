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
  return static_cast<int>(std::clamp(seconds, 0.0, 2e9));
}

// `length` seconds from the stored start, or the stored time left when no start can be read.
int SecondsLeft(const std::string& startKey, double length, const std::string& storedKey) {
  std::optional<engine::DateTime> start = UserData::GetTime(startKey);
  if (!start) return StoredSeconds(UserData::GetInt(storedKey));
  return StoredSeconds(length - SecondsSince(*start));
}

void ScheduleGrowReminder(int place, int badge) {
  if (UserData::GetInt(NumberedKey("GrowPlantNumber", place)) == 0 ||
      UserData::GetInt(NumberedKey("PlantStep", place)) == 4)
    return;
  LocalPushNotificationController::AddSchedule(
      NumberedKey("育成場", place), "植物が完成しました", badge,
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

int LocalPushNotificationController::GrowSecondsLeft(int place) {
  if (UserData::GetFlag(NumberedKey("UseCoinGrow", place))) return 0;
  double length = UserData::GetInt(NumberedKey("GrowSeconds", place));
  if (UserData::GetFlag(NumberedKey("ShowMovieGrowShortened", place))) {
    if (length <= kVideoCompletesGrowthAtSeconds) return 0;
    length -= UserData::GetInt(NumberedKey("ShortTime", place));
  }
  return SecondsLeft(NumberedKey("GrowStartDT", place), length,
                     NumberedKey("GrowRemainingTime", place));
}

int LocalPushNotificationController::AdventureSecondsLeft() {
  if (UserData::GetFlag("UseCoinAdventerReturn") || UserData::GetFlag("ShowMovieAdventerReturn"))
    return 0;
  return SecondsLeft("AdventureStartTime", UserData::GetInt("AdventureRecoveryUnitSeconds"),
                     "AdventureTime");
}

void LocalPushNotificationController::ScheduleReminders(bool videoRequested) {
  if (UserData::GetFlag("IsPush") || videoRequested) return;
  AllClear();
  if (UserData::GetString("AdventerState") == "Now")
    AddSchedule("冒険", "冒険から帰ってきました", 1, AdventureSecondsLeft(), kChannel);
  ScheduleGrowReminder(1, 2);
  ScheduleGrowReminder(2, 3);
}

}  // namespace mirumoa
