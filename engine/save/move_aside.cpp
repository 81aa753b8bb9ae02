#include "engine/save/move_aside.h"

#include <ctime>

namespace engine {
namespace {

std::string LocalStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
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
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

}  // namespace

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               std::string& error) {
  const std::string base = ".damaged-" + LocalStamp();
  std::filesystem::path target = WithSuffix(path, base);
  for (int n = 2; Exists(target) || Exists(WithSuffix(target, "-wal")); ++n) {
    target = WithSuffix(path, base + "-" + std::to_string(n));
  }

  std::error_code ec;
  std::filesystem::rename(path, target, ec);
  if (ec) {
    error = "could not move " + path.string() + " to " + target.string() + ": " + ec.message();
    return std::nullopt;
  }
  const std::filesystem::path log = WithSuffix(path, "-wal");
  if (Exists(log)) {
    std::filesystem::rename(log, WithSuffix(target, "-wal"), ec);
    // A log that will not move must not meet the new file either.
    if (ec) std::filesystem::remove(log, ec);
    if (ec) {
      error = "moved " + path.string() + " to " + target.string() + " but could not clear " +
              log.string() + ": " + ec.message();
      return std::nullopt;
    }
  }
  // The shared-memory index only describes the old log; SQLite rebuilds it.
  std::filesystem::remove(WithSuffix(path, "-shm"), ec);
  return target;
}

}  // namespace engine
