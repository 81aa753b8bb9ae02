#pragma once

#include <string>
#include <vector>

#include "engine/device/notifications.h"

namespace engine {

class Clock;

// Reminders in a browser: the page's notifications, each shown by a timer of the page at its
// time. They come while the page is open, shown or in a background tab; a closed tab takes its
// timers with it, and a browser keeps nothing for a page that is gone. The player's permission is
// asked by the page (app/web/pre.js); without it nothing is shown and the game goes on.
class WebNotificationService : public NotificationService {
 public:
  explicit WebNotificationService(const Clock& clock) : clock_(clock) {}
  void RegisterChannel(const std::string& id, const std::string& name,
                       const std::string& description) override;
  void Schedule(const std::string& channelId, const std::string& title, const std::string& text,
                int badge, double delaySeconds) override;
  void CancelAll() override;
  std::vector<ScheduledNotification> Scheduled() const override { return scheduled_; }

 private:
  const Clock& clock_;
  std::vector<ScheduledNotification> scheduled_;
};

}  // namespace engine
