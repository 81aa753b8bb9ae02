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
// user's service manager, given one timer per reminder ("mirumoa-reminder-" + badge) that runs
// the game's own notifier at the due time. A marker file says timers were handed over, so the
// next start can take them back (the running game keeps its reminders itself) without asking the
// service manager when there is nothing to withdraw. Where no user service manager runs, the
// reminders end with the game, and the log says so.
class ReminderHandOver {
 public:
  // `notifier` is the game's program, run as `notifier --notify CHANNEL NAME TITLE TEXT BADGE`.
  ReminderHandOver(std::filesystem::path notifier, std::filesystem::path marker,
                   CommandRunner run = RunCommand);

  void HandOver(const std::vector<PendingReminder>& reminders);
  // Stops the timers handed over before, if any were.
  void TakeBack();

 private:
  std::filesystem::path notifier_, marker_;
  CommandRunner run_;
};

}  // namespace engine
