#include "engine/device/notification_handover.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sstream>
#include <string_view>

#include "engine/device/log.h"

extern char** environ;

namespace engine {
namespace {

constexpr std::string_view kUnitPrefix = "mirumoa-reminder-";

// A short name for a save, the same at every start: its path, hashed (FNV-1a).
std::string SaveTag(const std::filesystem::path& save) {
  std::error_code ec;
  std::filesystem::path named = std::filesystem::weakly_canonical(save, ec);
  if (ec) named = std::filesystem::absolute(save, ec).lexically_normal();
  uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : named.string()) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  char tag[17];
  std::snprintf(tag, sizeof tag, "%016llx", static_cast<unsigned long long>(hash));
  return std::string(tag, 8);
}

// The timers a marker names; only our own units, so a damaged marker cannot name anything else.
// The marker is read as a file of its own, never through a link.
std::vector<std::string> ReadMarker(const std::filesystem::path& marker) {
  std::vector<std::string> units;
  const int fd = ::open(marker.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return units;
  std::string text;
  char buffer[512];
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0 && text.size() < 4096;)
    text.append(buffer, static_cast<size_t>(got));
  ::close(fd);
  std::istringstream lines(text);
  for (std::string unit; std::getline(lines, unit);)
    if (unit.rfind(kUnitPrefix, 0) == 0 && unit.find_first_of(" /\t") == std::string::npos)
      units.push_back(unit);
  return units;
}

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

ReminderHandOver::ReminderHandOver(std::filesystem::path notifier,
                                   const std::filesystem::path& save, CommandRunner run)
    : notifier_(std::move(notifier)),
      marker_(save.string() + ".reminders"),
      sharedMarker_(save.parent_path() / "reminders"),
      unitPrefix_(std::string(kUnitPrefix) + SaveTag(save) + "-"),
      run_(std::move(run)) {}

void ReminderHandOver::HandOver(const std::vector<PendingReminder>& reminders) {
  std::vector<std::string> units;
  for (const PendingReminder& r : reminders) {
    const std::string unit = unitPrefix_ + std::to_string(r.badge);
    // A past time would never fire as a calendar timer; a reminder due now goes in a second.
    const auto due = std::max(r.due, std::chrono::system_clock::now() + std::chrono::seconds(1));
    if (run_({"systemd-run", "--user", "--quiet", "--collect", "--unit=" + unit,
              "--on-calendar=" + CalendarTime(due), "--timer-property=AccuracySec=1s", "--",
              notifier_.string(), "--notify", r.channelId, r.channelName, r.title, r.text,
              std::to_string(r.badge)}))
      units.push_back(unit + ".timer");
  }
  if (!units.empty()) {
    std::string text;
    for (const std::string& unit : units) text += unit + "\n";
    // Never through a link: the marker is ours, and a link there would have its target replaced.
    std::error_code ec;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(marker_, ec)))
      std::filesystem::remove(marker_, ec);
    const int fd =
        ::open(marker_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
      LogWarning("notifications: cannot note the handed-over reminders in " + marker_.string() +
                 ": " + std::strerror(errno));
    if (fd >= 0) ::close(fd);
    Log("notifications: " + std::to_string(units.size()) +
        " reminder(s) left with the user's service manager until their time");
  }
  if (units.size() < reminders.size())
    Log("notifications: " + std::to_string(reminders.size() - units.size()) +
        " reminder(s) end with the game: no user service manager took them");
}

void ReminderHandOver::TakeBack() {
  std::vector<std::string> stop = {"systemctl", "--user", "stop"};
  for (const std::string& unit : ReadMarker(marker_)) stop.push_back(unit);
  // Read once: the timers an earlier version left for this folder are taken back by the first
  // start after the update, so that none fires beside the running game's own reminders.
  for (const std::string& unit : ReadMarker(sharedMarker_)) stop.push_back(unit);
  if (stop.size() > 3) run_(stop);
  std::error_code error;
  std::filesystem::remove(marker_, error);
  std::filesystem::remove(sharedMarker_, error);
}

}  // namespace engine
