/*
 * Shows and withdraws desktop notifications with blocking calls over sd-bus. Show and Close both
 * go through Connect, which keeps one connection in bus_ and opens it again after it was dropped.
 * sd-bus reports failure as a negative errno value, and in Connect and Show that result decides at
 * each step whether the next one runs. No lock guards the connection, so calls must not overlap.
 */
#include "engine/device/notification_bus.h"

#include <systemd/sd-bus.h>

#include <cstring>

#include "engine/device/log.h"

namespace engine {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr uint64_t kCallTimeoutMicroseconds = 5'000'000;

std::string FileUri(const std::string& path) {
  return path.empty() ? std::string() : "file://" + path;
}

}  // namespace

BusNotificationSender::BusNotificationSender(std::string busAddress)
    : address_(std::move(busAddress)) {}

BusNotificationSender::~BusNotificationSender() {
  // Flushing first lets messages still queued reach the bus.
  if (bus_) sd_bus_flush_close_unref(bus_);
}

bool BusNotificationSender::Connect() {
  if (bus_) return true;
  int r = 0;
  if (address_.empty()) {
    r = sd_bus_open_user(&bus_);
  } else {
    r = sd_bus_new(&bus_);
    if (r >= 0) r = sd_bus_set_address(bus_, address_.c_str());
    // Makes sd-bus introduce itself with the Hello call a message bus expects; without it the
    // address would be treated as a direct peer.
    if (r >= 0) r = sd_bus_set_bus_client(bus_, 1);
    if (r >= 0) r = sd_bus_start(bus_);
  }
  if (r < 0) {
    // sd_bus_unref returns null, so bus_ is cleared and the next call starts afresh.
    if (bus_) bus_ = sd_bus_unref(bus_);
    if (!warned_) LogWarning(std::string("notifications: no session bus: ") + std::strerror(-r));
    warned_ = true;
    return false;
  }
  return true;
}

std::optional<uint32_t> BusNotificationSender::Show(const DesktopNote& note) {
  if (!Connect()) return std::nullopt;
  sd_bus_message* call = nullptr;
  sd_bus_message* reply = nullptr;
  sd_bus_error error = SD_BUS_ERROR_NULL;
  uint32_t id = 0;
  const std::string image = note.largeIcon;
  int r = sd_bus_message_new_method_call(bus_, &call, kService, kPath, kService, "Notify");
  // The 0 after the name means no earlier notification is replaced, and the last 0 is the length
  // of an empty action list.
  if (r >= 0)
    r = sd_bus_message_append(call, "susssas", note.appName.c_str(), 0u,
                              FileUri(note.smallIcon).c_str(), note.title.c_str(),
                              note.text.c_str(), 0);
  if (r >= 0)
    r = sd_bus_message_append(call, "a{sv}", 4, "urgency", "y", uint8_t{1}, "desktop-entry", "s",
                              note.desktopEntry.c_str(), "image-path", "s", image.c_str(),
                              "x-mirumoa-badge", "i", int32_t{note.badge});
  // An expiry of -1 leaves the display time to the service.
  if (r >= 0) r = sd_bus_message_append(call, "i", int32_t{-1});
  if (r >= 0) r = sd_bus_call(bus_, call, kCallTimeoutMicroseconds, &error, &reply);
  if (r >= 0) r = sd_bus_message_read(reply, "u", &id);
  if (r < 0) {
    LogWarning("notifications: cannot show \"" + note.title + "\": " +
               (sd_bus_error_is_set(&error)
                    ? std::string(error.message ? error.message : error.name)
                    : std::string(std::strerror(-r))));
    // A bus that went away is reached again next time.
    if (!sd_bus_is_open(bus_)) bus_ = sd_bus_unref(bus_);
  }
  sd_bus_error_free(&error);
  sd_bus_message_unref(reply);
  sd_bus_message_unref(call);
  if (r < 0) return std::nullopt;
  return id;
}

void BusNotificationSender::Close(uint32_t id) {
  if (!Connect()) return;
  sd_bus_error error = SD_BUS_ERROR_NULL;
  sd_bus_message* reply = nullptr;
  int r = sd_bus_call_method(bus_, kService, kPath, kService, "CloseNotification", &error, &reply,
                             "u", id);
  if (r < 0) LogWarning("notifications: cannot withdraw " + std::to_string(id));
  sd_bus_error_free(&error);
  sd_bus_message_unref(reply);
}

}  // namespace engine
