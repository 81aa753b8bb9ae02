#pragma once

#include <string>

namespace engine {

// The device's local notifications.
class NotificationService {
 public:
  virtual ~NotificationService() = default;
  virtual void RegisterChannel(const std::string& id, const std::string& name,
                               const std::string& description) = 0;
  // Shows a notification `delaySeconds` from now, even if the app has been closed.
  virtual void Schedule(const std::string& channelId, const std::string& title,
                        const std::string& text, int badge, double delaySeconds) = 0;
  virtual void CancelAll() = 0;
};

// The desktop has no notification service of ours yet: this one only writes the debug log.
class LoggingNotificationService : public NotificationService {
 public:
  void RegisterChannel(const std::string& id, const std::string& name,
                       const std::string& description) override;
  void Schedule(const std::string& channelId, const std::string& title, const std::string& text,
                int badge, double delaySeconds) override;
  void CancelAll() override;
};

}  // namespace engine
