/*
 * Registers three driver queries that report device activity as compact JSON and change nothing
 * themselves. Each handler turns down any argument with a usage line before it reads its device
 * object. The handlers hold references to those objects, so the objects must outlive every use of
 * the registered commands.
 */
#include "engine/device/device_commands.h"

#include <nlohmann/json.hpp>

#include "engine/device/analytics.h"
#include "engine/device/links.h"
#include "engine/device/notifications.h"

namespace engine {
namespace {

// By default dump() throws on text that is not valid UTF-8; the replace handler substitutes
// U+FFFD, so one bad byte cannot cost the whole answer.
driver::Reply Json(const nlohmann::ordered_json& value) {
  return driver::Reply::Ok(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// Seconds are enough for a reminder; the driver's frames would add fractions to every time.
std::string WholeSeconds(DateTime at) {
  return FormatDateTime(
      DateTime::FromTicks(at.Ticks() - at.Ticks() % DateTime::kTicksPerSecond).value_or(at));
}

}  // namespace

void RegisterDeviceCommands(driver::CommandTable& table, const RecordingLinkOpener& links,
                            const LogAnalytics& analytics,
                            const NotificationService& notifications) {
  table.Add("links", [&links](const driver::Arguments& a) {
    if (!a.empty()) return driver::Reply::Error("usage: links");
    return Json(links.Opened());
  });
  table.Add("events", [&analytics](const driver::Arguments& a) {
    if (!a.empty()) return driver::Reply::Error("usage: events");
    return Json(analytics.Sent());
  });
  table.Add("notifications", [&notifications](const driver::Arguments& a) {
    if (!a.empty()) return driver::Reply::Error("usage: notifications");
    // Set to an array up front, so an empty schedule answers [] and not null.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ScheduledNotification& n : notifications.Scheduled())
      list.push_back(nlohmann::ordered_json{{"title", n.title},
                                            {"text", n.text},
                                            {"badge", n.badge},
                                            {"at", WholeSeconds(n.at)},
                                            {"channel", n.channelId}});
    return Json(list);
  });
}

}  // namespace engine
