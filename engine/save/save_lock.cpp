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
  if (result == 0) result = LockSaveItself(save);
  if (result == 0) {
    status_ = Status::kHeld;
    return;
  }
  if (errno == EWOULDBLOCK) {
    status_ = Status::kInUse;
  } else if (message_.empty()) {
    message_ = "cannot lock " + file_.string() + ": " + std::strerror(errno);
  }
  ::close(fd_);
  fd_ = -1;
  if (saveFd_ >= 0) ::close(saveFd_);
  saveFd_ = -1;
}

int SaveLock::LockSaveItself(const std::filesystem::path& save) {
  // Another name of the same file (a hard link) meets the same lock here. A save that is not
  // there yet is made, empty as SQLite starts from, so that it is locked from its first moment.
  saveFd_ = ::open(save.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (saveFd_ < 0 && errno == ENOENT)
    saveFd_ = ::open(save.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (saveFd_ < 0) {
    // A save that cannot be opened is for the store to report; the name's lock still holds.
    return 0;
  }
  int result;
  do {
    result = ::flock(saveFd_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  return result;
}

SaveLock::~SaveLock() {
  // The file stays: a process that opened it just before it was removed would lock the old file
  // while the next one locked a new file of the same name, and both would play.
  // The save's own descriptor goes last of all: closing any descriptor of a file drops the
  // process's record locks on it, which the save's database relies on.
  if (fd_ >= 0) ::close(fd_);
  if (saveFd_ >= 0) ::close(saveFd_);
}

}  // namespace engine
