/*
 * Passes reminders still waiting to systemd as transient user timers, and cancels them again
 * later. HandOver asks for one timer per reminder through run_ and writes the names of those
 * accepted to the marker file; TakeBack reads that file, stops the timers and deletes it. The
 * marker is the only link between the two calls, which may come from different runs of the
 * program.
 */
#include "engine/device/notification_handover.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <ctime>
#include <fstream>

#include "engine/device/log.h"

extern char** environ;

namespace engine {
namespace {

constexpr const char* kUnitPrefix = "mirumoa-reminder-";

// The due time as the service manager reads a calendar time: local, to the second.
std::string CalendarTime(std::chrono::system_clock::time_point due) {
  const std::time_t t = std::chrono::system_clock::to_time_t(due);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

}  // namespace

bool RunCommand(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> args;
  // posix_spawnp takes non-const pointers; these point into argv, which outlives the call.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  // A child killed by a signal counts as failed, as does a nonzero exit code.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

ReminderHandOver::ReminderHandOver(std::filesystem::path notifier, std::filesystem::path marker,
                                   CommandRunner run)
    : notifier_(std::move(notifier)), marker_(std::move(marker)), run_(std::move(run)) {}

void ReminderHandOver::HandOver(const std::vector<PendingReminder>& reminders) {
  std::vector<std::string> units;
  for (const PendingReminder& r : reminders) {
    const std::string unit = kUnitPrefix + std::to_string(r.badge);
    // A past time would never fire as a calendar timer; a reminder due now goes in a second.
    const auto due = std::max(r.due, std::chrono::system_clock::now() + std::chrono::seconds(1));
    // --collect unloads a unit even after it failed, so its name is free again, and AccuracySec=1s
    // replaces systemd's default slack of a minute. A badge of 3 gives the marker line
    // "mirumoa-reminder-3.timer".
    if (run_({"systemd-run", "--user", "--quiet", "--collect", "--unit=" + unit,
              "--on-calendar=" + CalendarTime(due), "--timer-property=AccuracySec=1s", "--",
              notifier_.string(), "--notify", r.channelId, r.channelName, r.title, r.text,
              std::to_string(r.badge)}))
      units.push_back(unit + ".timer");
  }
  if (!units.empty()) {
    // Opening the marker truncates it, so it lists this hand-over alone.
    std::ofstream marker(marker_);
    for (const std::string& unit : units) marker << unit << "\n";
    Log("notifications: " + std::to_string(units.size()) +
        " reminder(s) left with the user's service manager until their time");
  }
  if (units.size() < reminders.size())
    Log("notifications: " + std::to_string(reminders.size() - units.size()) +
        " reminder(s) end with the game: no user service manager took them");
}

void ReminderHandOver::TakeBack() {
  std::ifstream marker(marker_);
  if (!marker) return;
  std::vector<std::string> stop = {"systemctl", "--user", "stop"};
  // Only our own units: a damaged marker cannot name anything else.
  for (std::string unit; std::getline(marker, unit);)
    if (unit.rfind(kUnitPrefix, 0) == 0 && unit.find_first_of(" /\t") == std::string::npos)
      stop.push_back(unit);
  marker.close();
  // The first three entries are the command itself; more than three means at least one unit was
  // named.
  if (stop.size() > 3) run_(stop);
  std::error_code error;
  // The error_code overload keeps a failed removal from throwing.
  std::filesystem::remove(marker_, error);
}

}  // namespace engine
