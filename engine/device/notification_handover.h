#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Runs a program with these arguments (no shell) and waits for it: true when it ran and
// succeeded.
using CommandRunner = std::function<bool(const std::vector<std::string>& argv)>;
bool RunCommand(const std::vector<std::string>& argv);

// A reminder that was still to come when the game ended.
struct PendingReminder {
  std::string channelId, channelName, title, text;
  int badge = 0;
  std::chrono::system_clock::time_point due;
};

// What keeps reminders once the game has ended, as a phone's notification service would: the
// user's service manager, given one timer per reminder that runs the game's own notifier at the
// due time. A marker file beside the save ("<save>.reminders") says timers were handed over, so
// the next start can take them back (the running game keeps its reminders itself) without asking
// the service manager when there is nothing to withdraw. Each save has its own marker and its own
// timer names ("mirumoa-reminder-<save>-<badge>"), so games on two saves never take back or
// replace each other's. Where no user service manager runs, the reminders end with the game, and
// the log says so.
class ReminderHandOver {
 public:
  // `notifier` is the game's program, run as `notifier --notify CHANNEL NAME TITLE TEXT BADGE`.
  ReminderHandOver(std::filesystem::path notifier, const std::filesystem::path& save,
                   CommandRunner run = RunCommand);

  void HandOver(const std::vector<PendingReminder>& reminders);
  // Stops the timers handed over before, if any were, and those that an earlier version of the
  // game named in its one marker for the whole folder ("reminders"), which is then removed.
  void TakeBack();

  const std::filesystem::path& marker() const { return marker_; }
  // The timers' names for this save, to which the badge is added.
  const std::string& unitPrefix() const { return unitPrefix_; }

 private:
  std::filesystem::path notifier_, marker_, sharedMarker_;
  std::string unitPrefix_;
  CommandRunner run_;
};

}  // namespace engine
