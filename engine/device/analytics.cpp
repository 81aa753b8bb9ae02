/*
 * Records named events, either as timestamped UTC lines appended to a file or as names kept in
 * memory and echoed to the log.
 */
#include "engine/device/analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include "engine/device/log.h"

namespace engine {

void FileAnalytics::Event(const std::string& name) {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
  const std::string line = std::string(stamp) + ' ' + name + '\n';
  // What the player did is the player's own: the file is made, or kept, readable by them alone.
  const int fd =
      ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  // The mode given to open applies only to a file it creates; an existing one loses its group and
  // other bits here, so 0644 becomes 0600.
  struct stat status {};
  if (fd >= 0 && ::fstat(fd, &status) == 0 && (status.st_mode & 077) != 0)
    ::fchmod(fd, status.st_mode & 0700);
  const bool written =
      fd >= 0 && ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  if (fd >= 0) ::close(fd);
  // A failed open, including one refused because the path is a symbolic link, and a short write
  // both end in this warning; the caller is told nothing.
  if (!written) LogWarning("cannot record event " + name + " in " + file_.string());
}

void LogAnalytics::Event(const std::string& name) {
  sent_.push_back(name);
  Log("analytics: " + name);
}

}  // namespace engine
