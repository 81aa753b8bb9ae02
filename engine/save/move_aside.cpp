#include "engine/save/move_aside.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace engine {
namespace {

std::string LocalStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The _r form fills our own struct rather than the one localtime shares between threads.
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return stamp;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
  return std::filesystem::path(path.string() + suffix);
}

bool Exists(const std::filesystem::path& path) {
  std::error_code ec;
  // The link itself is examined, not its target, so a dangling link still counts as a taken name.
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// The first dated name beside path that is free, together with its write-ahead log's name.
std::filesystem::path FreeName(const std::filesystem::path& path, std::string_view label) {
  const std::string base = std::string(label) + "-" + LocalStamp();
  std::filesystem::path target = WithSuffix(path, base);
  for (int n = 2;
       Exists(target) || Exists(WithSuffix(target, "-wal")) || Exists(WithSuffix(target, "-shm"));
       ++n) {
    target = WithSuffix(path, base + "-" + std::to_string(n));
  }
  return target;
}

}  // namespace

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               std::string& error) {
  const std::filesystem::path target = FreeName(path, ".damaged");
  std::error_code ec;
  std::filesystem::rename(path, target, ec);
  if (ec) {
    error = "could not move " + path.string() + " to " + target.string() + ": " + ec.message();
    return std::nullopt;
  }
  std::string ignored;
  KeepPrivate(target, ignored);
  // The files SQLite keeps beside the save go with it: the log may hold the last commits of the
  // file as it was found, and a stale log left beside a fresh file would be replayed into it.
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::filesystem::path beside = WithSuffix(path, suffix);
    if (!Exists(beside)) continue;
    std::filesystem::rename(beside, WithSuffix(target, suffix), ec);
    if (!ec) {
      KeepPrivate(WithSuffix(target, suffix), ignored);
      continue;
    }
    // One that will not move must not meet the new file either.
    std::filesystem::remove(beside, ec);
    if (ec) {
      error = "moved " + path.string() + " to " + target.string() + " but could not clear " +
              beside.string() + ": " + ec.message();
      return std::nullopt;
    }
  }
  return target;
}

std::optional<std::filesystem::path> CreateAside(const std::filesystem::path& path,
                                                 std::string_view label, std::string& error) {
  const std::filesystem::path target = FreeName(path, label);
  // Exclusive, so a name taken since it was chosen is never written over.
  const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = "could not create " + target.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  ::close(fd);
  return target;
}

bool KeepPrivate(const std::filesystem::path& path, std::string& error) {
  using std::filesystem::perms;
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, ec);
  // A link's target is someone else's file: its access is not ours to change.
  if (!ec && std::filesystem::is_symlink(status)) {
    error = path.string() + " is a link; its target is left as it is";
    return false;
  }
  const perms now = status.permissions();
  if (ec) {
    error = "cannot reach " + path.string() + ": " + ec.message();
    return false;
  }
  const perms shared = perms::group_all | perms::others_all;
  if ((now & shared) == perms::none) return true;
  std::filesystem::permissions(path, shared, std::filesystem::perm_options::remove, ec);
  if (ec) {
    error = "cannot make " + path.string() + " private: " + ec.message();
    return false;
  }
  return true;
}

}  // namespace engine
