/*
 * Hands a named event to the device's analytics, or drops it when none is set.
 */
#include "core/analytics_event.h"

#include "engine/device/analytics.h"
#include "engine/device/services.h"

namespace mirumoa {

void SendAnalyticsEvent(const std::string& name) {
  if (auto* analytics = engine::Device().analytics) analytics->Event(name);
}

}  // namespace mirumoa
