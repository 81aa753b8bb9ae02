#pragma once

#include "engine/driver/command_table.h"

namespace engine {

class RecordingLinkOpener;
class LogAnalytics;
class NotificationService;

// The driver's view of the devices the game talks to: `links` (the pages opened so far),
// `events` (the analytics events sent so far) and `notifications` (what is scheduled now), each
// a JSON array.
void RegisterDeviceCommands(driver::CommandTable& table, const RecordingLinkOpener& links,
                            const LogAnalytics& analytics,
                            const NotificationService& notifications);

}  // namespace engine
