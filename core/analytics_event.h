#pragma once

#include <string>

namespace mirumoa {

// One of the game's named analytics events ("Shop", "Clear", ...), without parameters.
void SendAnalyticsEvent(const std::string& name);

}  // namespace mirumoa
