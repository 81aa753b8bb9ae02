#include "engine/device/notifications.h"

#include "engine/device/log.h"

namespace engine {

void LoggingNotificationService::RegisterChannel(const std::string& id, const std::string& name,
                                                 const std::string&) {
  Log("notification channel " + id + " (" + name + ")");
}

void LoggingNotificationService::Schedule(const std::string& channelId, const std::string& title,
                                          const std::string&, int, double delaySeconds) {
  Log("notification on " + channelId + " in " +
      std::to_string(static_cast<long long>(delaySeconds)) + " s: " + title);
}

void LoggingNotificationService::CancelAll() {
  Log("notifications cancelled");
}

}  // namespace engine
