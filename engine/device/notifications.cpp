/*
 * Holds reminders until their time and passes them to a sender or, in the recording service, only
 * lists and logs them. In the desktop service the game's calls change the entries under a mutex
 * and wake one worker thread, started by the first Schedule, which does the showing and closing.
 * The worker lets go of the mutex around its sender calls, so a slow one does not hold up the
 * game. On destruction the worker is joined first, then what was not shown goes to the hand-over
 * if there is one.
 */
#include "engine/device/notifications.h"

#include <algorithm>
#include <utility>

#include "engine/device/log.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

// A fire time the calendar cannot hold (a delay of centuries) is kept at the end of time.
DateTime DueAt(const Clock& clock, double delaySeconds) {
  DateTime now = clock.Now();
  // A negative delay counts as none, so the listed time is not before now.
  if (std::optional<DateTime> at = now.PlusSeconds(std::max(0.0, delaySeconds))) return *at;
  return DateTime::FromTicks(DateTime::kMaxTicks).value_or(now);
}

std::string Describe(const ScheduledNotification& n) {
  return n.channelId + " at " + FormatDateTime(n.at) + ": " + n.title + " / " + n.text +
         " (badge " + std::to_string(n.badge) + ")";
}

}  // namespace

void RecordingNotificationService::RegisterChannel(const std::string& id, const std::string& name,
                                                   const std::string&) {
  Log("notification channel " + id + " (" + name + ")");
}

void RecordingNotificationService::Schedule(const std::string& channelId, const std::string& title,
                                            const std::string& text, int badge,
                                            double delaySeconds) {
  scheduled_.push_back({channelId, title, text, badge, DueAt(clock_, delaySeconds)});
  Log("notification scheduled on " + Describe(scheduled_.back()));
}

void RecordingNotificationService::CancelAll() {
  scheduled_.clear();
  Log("notifications cancelled");
}

void RecordingNotificationService::RequestPermission() {
  ++permissionRequests_;
  Log("notifications: permission asked");
}

DesktopNotificationService::DesktopNotificationService(const Clock& clock,
                                                       std::unique_ptr<NotificationSender> sender,
                                                       Icons icons, ReminderHandOver* handOver)
    : clock_(clock), sender_(std::move(sender)), icons_(std::move(icons)), handOver_(handOver) {}

DesktopNotificationService::~DesktopNotificationService() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  // After the join no worker uses entries_, so it is read without the lock; a reminder that was
  // being shown is marked by then and is not handed over as well.
  if (worker_.joinable()) worker_.join();
  std::vector<PendingReminder> waiting;
  for (const Entry& e : entries_)
    if (!e.shown)
      waiting.push_back(
          {e.note.channelId, e.desktop.appName, e.note.title, e.note.text, e.note.badge, e.due});
  if (waiting.empty()) return;
  if (handOver_)
    handOver_->HandOver(waiting);
  else
    Log("the game ends with " + std::to_string(waiting.size()) +
        " notification(s) not yet due; they will not be shown");
}

void DesktopNotificationService::RegisterChannel(const std::string& id, const std::string& name,
                                                 const std::string&) {
  std::lock_guard lock(mutex_);
  for (auto& channel : channels_)
    if (channel.first == id) {
      // The new name reaches reminders scheduled from now on; an entry keeps the name it copied.
      channel.second = name;
      return;
    }
  channels_.emplace_back(id, name);
}

void DesktopNotificationService::Schedule(const std::string& channelId, const std::string& title,
                                          const std::string& text, int badge, double delaySeconds) {
  Entry entry;
  entry.note = {channelId, title, text, badge, DueAt(clock_, delaySeconds)};
  // The wall clock, not a steady one: a machine that sleeps through the due time shows the
  // notification when it wakes, as a phone would.
  const double delay = std::clamp(delaySeconds, 0.0, 1e9);
  // This time decides when to show, while note.at follows the clock given to the service and is
  // for listing. The clamp keeps the sum in range: 1e9 seconds is 1e18 nanoseconds, and a signed
  // 64-bit count ends near 9.2e18.
  entry.due = std::chrono::system_clock::now() +
              std::chrono::duration_cast<std::chrono::system_clock::duration>(
                  std::chrono::duration<double>(delay));
  // The channel id stands in as the application name until a registered name replaces it below.
  entry.desktop = {channelId, channelId, title, text, icons_.small, icons_.large, badge};
  Log("notification scheduled on " + Describe(entry.note));
  {
    std::lock_guard lock(mutex_);
    for (const auto& [id, name] : channels_)
      if (id == channelId) entry.desktop.appName = name;
    entries_.push_back(std::move(entry));
    StartWorker();
  }
  wake_.notify_all();
}

void DesktopNotificationService::CancelAll() {
  {
    std::lock_guard lock(mutex_);
    entries_.clear();
    // Tells the worker that a note it is showing right now, outside the lock, was withdrawn: its
    // id is not in shown_ yet, so closeShown_ alone would miss it.
    ++withdrawals_;
    closeShown_ = true;
  }
  wake_.notify_all();
}

std::vector<ScheduledNotification> DesktopNotificationService::Scheduled() const {
  std::lock_guard lock(mutex_);
  std::vector<ScheduledNotification> out;
  for (const Entry& e : entries_) out.push_back(e.note);
  return out;
}

void DesktopNotificationService::StartWorker() {
  if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
}

void DesktopNotificationService::Work() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    if (closeShown_) {
      closeShown_ = false;
      std::vector<uint32_t> ids = std::exchange(shown_, {});
      lock.unlock();
      for (uint32_t id : ids) sender_->Close(id);
      lock.lock();
      continue;
    }
    // Unshown entries come before shown ones, then the earlier due time: of shown 10, unshown 30
    // and unshown 20 it picks 20. A shown entry in front means none is left to wait for.
    auto next = std::min_element(
        entries_.begin(), entries_.end(),
        [](const Entry& a, const Entry& b) { return !a.shown && (b.shown || a.due < b.due); });
    if (next == entries_.end() || next->shown) {
      wake_.wait(lock);
      continue;
    }
    // The wait lets go of the lock, and a Schedule meanwhile may move the entries: wait on a copy
    // of the due time, never on the entry's own.
    if (const auto due = next->due; std::chrono::system_clock::now() < due) {
      wake_.wait_until(lock, due);
      continue;
    }
    // Marked before the lock is released, and still marked if showing fails, so the entry is not
    // picked twice. After the release `next` may dangle, hence the copy of the note.
    next->shown = true;
    DesktopNote note = next->desktop;
    const uint64_t withdrawalsBefore = withdrawals_;
    lock.unlock();
    std::optional<uint32_t> id = sender_->Show(note);
    lock.lock();
    if (!id) continue;
    // Withdrawn while it was on its way: it goes at once.
    if (withdrawals_ != withdrawalsBefore) {
      lock.unlock();
      sender_->Close(*id);
      lock.lock();
      continue;
    }
    shown_.push_back(*id);
  }
}

}  // namespace engine
