#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/device/notification_handover.h"
#include "engine/time/date_time.h"

namespace engine {

class Clock;

// One notification the game asked for: waiting for its time, or already shown.
struct ScheduledNotification {
  std::string channelId, title, text;
  int badge = 0;
  DateTime at;  // the device's local time it is due
};

// The device's local notifications: a channel is registered once, notifications are scheduled
// some seconds ahead, and all of them (waiting or shown) can be withdrawn at once.
class NotificationService {
 public:
  virtual ~NotificationService() = default;
  virtual void RegisterChannel(const std::string& id, const std::string& name,
                               const std::string& description) = 0;
  // Due `delaySeconds` from now; a delay of 0 or less shows it at once.
  virtual void Schedule(const std::string& channelId, const std::string& title,
                        const std::string& text, int badge, double delaySeconds) = 0;
  virtual void CancelAll() = 0;
  // Everything scheduled and not withdrawn, shown or not, in the order it was scheduled.
  virtual std::vector<ScheduledNotification> Scheduled() const = 0;
  // The player turned reminders on: a device that shows none until the player allows them (a
  // browser) asks now, while the tap that turned them on still counts as the player's.
  virtual void RequestPermission() {}
};

// Keeps the schedule and shows nothing, writing each call to the log: headless runs and tests.
class RecordingNotificationService : public NotificationService {
 public:
  explicit RecordingNotificationService(const Clock& clock) : clock_(clock) {}
  void RegisterChannel(const std::string& id, const std::string& name,
                       const std::string& description) override;
  void Schedule(const std::string& channelId, const std::string& title, const std::string& text,
                int badge, double delaySeconds) override;
  void CancelAll() override;
  std::vector<ScheduledNotification> Scheduled() const override { return scheduled_; }
  void RequestPermission() override;
  int PermissionRequests() const { return permissionRequests_; }

 private:
  const Clock& clock_;
  std::vector<ScheduledNotification> scheduled_;
  int permissionRequests_ = 0;
};

// What a desktop notification shows. Pictures are file paths; empty ones are left out.
struct DesktopNote {
  std::string appName;       // the channel's name
  std::string desktopEntry;  // the channel's id, which is also the name of the game's launcher
  std::string title, text;
  std::string smallIcon, largeIcon;
  int badge = 0;
};

// The desktop's notification service as the scheduler uses it. Calls come from the scheduler's
// own thread only.
class NotificationSender {
 public:
  virtual ~NotificationSender() = default;
  // The desktop's id for the notification, or nothing when it could not be shown.
  virtual std::optional<uint32_t> Show(const DesktopNote& note) = 0;
  virtual void Close(uint32_t id) = 0;
};

// Local notifications on a desktop, which has no service that holds notifications for later:
// the running game keeps the schedule and a thread of its own hands each notification to the
// desktop when its time comes, whether the window is shown, minimised or covered. Withdrawing
// closes the ones shown and forgets the ones waiting. Notifications still waiting when the game
// ends go to the hand-over, when there is one, to be shown at their time without the game.
//
// No thread runs and the desktop is not reached until the first notification is scheduled.
class DesktopNotificationService : public NotificationService {
 public:
  struct Icons {
    std::string small, large;
  };
  DesktopNotificationService(const Clock& clock, std::unique_ptr<NotificationSender> sender,
                             Icons icons, ReminderHandOver* handOver = nullptr);
  ~DesktopNotificationService() override;

  void RegisterChannel(const std::string& id, const std::string& name,
                       const std::string& description) override;
  void Schedule(const std::string& channelId, const std::string& title, const std::string& text,
                int badge, double delaySeconds) override;
  void CancelAll() override;
  std::vector<ScheduledNotification> Scheduled() const override;

 private:
  using WallTime = std::chrono::system_clock::time_point;
  struct Entry {
    ScheduledNotification note;
    DesktopNote desktop;
    WallTime due;
    bool shown = false;  // given to the desktop
  };

  void Work();
  void StartWorker();  // with the lock held

  const Clock& clock_;
  std::unique_ptr<NotificationSender> sender_;
  Icons icons_;
  ReminderHandOver* handOver_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<std::pair<std::string, std::string>> channels_;  // id, name
  std::vector<Entry> entries_;
  std::vector<uint32_t> shown_;  // desktop ids to close when withdrawn
  uint64_t withdrawals_ = 0;     // counts CancelAll calls, so a show in flight can tell
  bool closeShown_ = false;
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace engine
