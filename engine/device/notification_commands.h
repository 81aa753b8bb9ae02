#pragma once

#include "engine/driver/command_table.h"

namespace engine {

class NotificationService;

// The driver's `notifications`: what is scheduled now, as a JSON array of
// {"title","text","badge","at","channel"} with `at` the local due time to the second.
void RegisterNotificationCommands(driver::CommandTable& table,
                                  const NotificationService& notifications);

}  // namespace engine
