#pragma once

#include <string>

#include "engine/device/notifications.h"

namespace engine {

// Reminders in a browser: the schedule and log of the recording service, and each reminder shown
// as the page's notification by a timer of the page at its time. They come while the page is
// open, shown or in a background tab; a closed tab takes its timers with it, and a browser keeps
// nothing for a page that is gone. Without the player's permission for the page's notifications
// nothing is shown and the game goes on; the permission is asked when the player turns
// reminders on.
class WebNotificationService : public RecordingNotificationService {
 public:
  using RecordingNotificationService::RecordingNotificationService;
  void Schedule(const std::string& channelId, const std::string& title, const std::string& text,
                int badge, double delaySeconds) override;
  void CancelAll() override;
  // The browser's question, once: a player who answered is not asked again by the page.
  void RequestPermission() override;
};

}  // namespace engine
