#pragma once

#include <string>

namespace mirumoa {

// The device's local notifications, as the game uses them: one channel, reminders scheduled
// some seconds ahead, and withdrawing them all.
class LocalPushNotificationController {
 public:
  static void RegisterChannel(const std::string& cannelId, const std::string& title,
                              const std::string& description);
  static void AddSchedule(const std::string& title, const std::string& message, int badgeCount,
                          int elapsedTime, const std::string& cannelId);
  static void AllClear();
};

}  // namespace mirumoa
