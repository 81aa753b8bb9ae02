#include "engine/web/web_notifications.h"

#include <emscripten.h>

#include <algorithm>

namespace engine {

void WebNotificationService::Schedule(const std::string& channelId, const std::string& title,
                                      const std::string& text, int badge, double delaySeconds) {
  RecordingNotificationService::Schedule(channelId, title, text, badge, delaySeconds);
  // The page's timers take at most about 24.8 days; pre.js holds a longer one at that.
  EM_ASM({ Module.mirumoaPage.schedule(UTF8ToString($0), UTF8ToString($1), $2); }, title.c_str(),
         text.c_str(), std::max(0.0, delaySeconds) * 1000);
}

void WebNotificationService::CancelAll() {
  RecordingNotificationService::CancelAll();
  EM_ASM({ Module.mirumoaPage.cancelReminders(); });
}

void WebNotificationService::RequestPermission() {
  RecordingNotificationService::RequestPermission();
  EM_ASM({ Module.mirumoaPage.askPermission(); });
}

}  // namespace engine
