/*
 * Answers the driver's query with a snapshot of the schedule, read from the service captured by
 * reference, which must outlive the handler.
 */
#include "engine/device/notification_commands.h"

#include <nlohmann/json.hpp>

#include "engine/device/notifications.h"

namespace engine {
namespace {

// Seconds are enough for a reminder; the driver's frames would add fractions to every time.
std::string WholeSeconds(DateTime at) {
  // Dropping the tick remainder rounds down: 08:30:15.7 becomes 08:30:15.
  return FormatDateTime(
      DateTime::FromTicks(at.Ticks() - at.Ticks() % DateTime::kTicksPerSecond).value_or(at));
}

}  // namespace

void RegisterNotificationCommands(driver::CommandTable& table,
                                  const NotificationService& notifications) {
  table.Add("notifications", [&notifications](const driver::Arguments& a) {
    if (!a.empty()) return driver::Reply::Error("usage: notifications");
    // An explicit array, so that nothing scheduled gives [] instead of null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ScheduledNotification& n : notifications.Scheduled())
      list.push_back(nlohmann::ordered_json{{"title", n.title},
                                            {"text", n.text},
                                            {"badge", n.badge},
                                            {"at", WholeSeconds(n.at)},
                                            {"channel", n.channelId}});
    // On invalid UTF-8 in a title or text dump() would throw by default; the replace handler keeps
    // the reply coming.
    return driver::Reply::Ok(list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  });
}

}  // namespace engine
