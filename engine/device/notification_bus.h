#pragma once

#include <string>

#include "engine/device/notifications.h"

struct sd_bus;

namespace engine {

// The freedesktop notification service ("org.freedesktop.Notifications") on the session bus,
// through sd-bus. The bus is reached on the first call, from the thread that makes it; when it
// cannot be reached the call fails (logged once) and the next call tries again.
//
// The service's fields: the channel's name as the application name, the small icon as the
// application icon, the large one as the "image-path" hint, the channel id as the
// "desktop-entry" hint, normal urgency (a reminder must not stay until dismissed, which
// "critical" would ask), and the badge, which has no place of its own, as "x-mirumoa-badge".
class BusNotificationSender : public NotificationSender {
 public:
  // An empty address is the user's session bus.
  explicit BusNotificationSender(std::string busAddress = {});
  ~BusNotificationSender() override;
  BusNotificationSender(const BusNotificationSender&) = delete;
  BusNotificationSender& operator=(const BusNotificationSender&) = delete;

  std::optional<uint32_t> Show(const DesktopNote& note) override;
  void Close(uint32_t id) override;

 private:
  bool Connect();

  std::string address_;
  sd_bus* bus_ = nullptr;
  bool warned_ = false;
};

}  // namespace engine
