#pragma once

#include <string>

namespace mirumoa {

// The device's local notifications, as the game uses them: one channel, reminders scheduled
// some seconds ahead, and withdrawing them all.
class LocalPushNotificationController {
 public:
  static constexpr const char* kChannel = "mirumoa";

  static void RegisterChannel(const std::string& cannelId, const std::string& title,
                              const std::string& description);
  static void AddSchedule(const std::string& title, const std::string& message, int badgeCount,
                          int elapsedTime, const std::string& cannelId);
  static void AllClear();
  // The player turned reminders on (see engine::NotificationService::RequestPermission).
  static void RequestPermission();

  // The app is going to the background: the reminders replace any earlier ones, one for the
  // cat's return (badge 1) and one for each growing place (badges 2 and 3). Nothing is scheduled
  // or withdrawn when the player switched reminders off, or while a rewarded video has been asked
  // for and its follow-up has not run.
  static void ScheduleReminders(bool videoRequested);

  // Seconds from now until the place's growth or the cat's trip ends, as the timers' own tick
  // would work them out at this moment from the stored start and length (so a pause on a screen
  // without the timers is not told a stale time); a completion already paid for gives 0, and
  // nothing is ever below 0.
  static int GrowSecondsLeft(int place);
  static int AdventureSecondsLeft();
};

}  // namespace mirumoa
