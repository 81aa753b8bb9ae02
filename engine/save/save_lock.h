#pragma once

#include <filesystem>
#include <string>

namespace engine {

// One game per save. Two processes on one save would each play from what they read at start and
// write over the other's progress, so a process holds this lock for as long as it uses the save,
// and a second one is turned away before it reads anything.
//
// The lock is the kernel's: flock on "<save>.lock" beside the save, which holds while a damaged
// save is renamed aside and a new one made, and flock on the save file itself, which another
// name of the same file (a hard link) meets too. The database's own locks are record locks, which
// do not meet these. It is released when the process ends, however it ends, so a crash never leaves
// a stale lock, and it is not handed to programs the game starts (a browser for a link).
class SaveLock {
 public:
  enum class Status {
    kHeld,         // this process holds the lock
    kInUse,        // another process holds it: the game is already open on this save
    kUnavailable,  // no lock could be made here (a folder that cannot be written, ...)
  };

  // Tries to take the lock of the save at savePath (links already resolved), at once, without
  // waiting. Must outlive every use of the save in the process.
  explicit SaveLock(const std::filesystem::path& savePath);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  Status status() const { return status_; }
  // The lock file, the same for every path that names the same save.
  const std::filesystem::path& file() const { return file_; }
  // Why the lock could not be made, for kUnavailable.
  const std::string& message() const { return message_; }

 private:
  std::filesystem::path file_;
  Status status_ = Status::kUnavailable;
  std::string message_;
  int fd_ = -1;
  int saveFd_ = -1;

  int LockSaveItself(const std::filesystem::path& save);
};

}  // namespace engine
