#include "engine/web/web_notifications.h"

#include <emscripten.h>

#include <algorithm>

#include "engine/device/log.h"
#include "engine/time/clock.h"

namespace engine {

void WebNotificationService::RegisterChannel(const std::string& id, const std::string& name,
                                             const std::string&) {
  Log("notification channel " + id + " (" + name + ")");
}

void WebNotificationService::Schedule(const std::string& channelId, const std::string& title,
                                      const std::string& text, int badge, double delaySeconds) {
  const DateTime now = clock_.Now();
  const double delay = std::max(0.0, delaySeconds);
  scheduled_.push_back({channelId, title, text, badge, now.PlusSeconds(delay).value_or(now)});
  // A page's timer takes at most about 24.8 days; a reminder further off than that is not one a
  // tab left open would keep anyway.
  EM_ASM({ Module.mirumoaPage.schedule(UTF8ToString($0), UTF8ToString($1), $2); }, title.c_str(),
         text.c_str(), delay * 1000);
}

void WebNotificationService::CancelAll() {
  scheduled_.clear();
  EM_ASM({ Module.mirumoaPage.cancelReminders(); });
}

}  // namespace engine
