#include "engine/save/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

SaveLock::SaveLock(const std::filesystem::path& savePath) {
  // "save.db", "./save.db" and a link to it are one save, so they must meet at one lock.
  std::error_code ec;
  std::filesystem::path save = std::filesystem::weakly_canonical(savePath, ec);
  if (ec) save = std::filesystem::absolute(savePath, ec);
  file_ = save;
  file_ += ".lock";
  fd_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) {
    message_ = "cannot open " + file_.string() + ": " + std::strerror(errno);
    return;
  }
  int result;
  do {
    result = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    status_ = Status::kHeld;
    return;
  }
  if (errno == EWOULDBLOCK) {
    status_ = Status::kInUse;
  } else {
    message_ = "cannot lock " + file_.string() + ": " + std::strerror(errno);
  }
  ::close(fd_);
  fd_ = -1;
}

SaveLock::~SaveLock() {
  // The file stays: a process that opened it just before it was removed would lock the old file
  // while the next one locked a new file of the same name, and both would play.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
