#include "services/local_push_notification_controller.h"

#include "engine/device/notifications.h"
#include "engine/device/services.h"

namespace mirumoa {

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

}  // namespace mirumoa
