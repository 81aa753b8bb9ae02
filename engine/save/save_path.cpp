#include "engine/save/save_path.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/device/log.h"
#include "engine/save/move_aside.h"

namespace engine {
namespace {

std::filesystem::path DataHome() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) return xdg;
  const char* home = std::getenv("HOME");
  // With no home at all the working folder is the only place left.
  if (home == nullptr || *home == '\0') {
    std::error_code ec;
    return std::filesystem::current_path(ec) / ".local/share";
  }
  return std::filesystem::path(home) / ".local/share";
}

// Makes the folders of path that are missing, for their owner alone, as the XDG rules ask.
bool MakeFolders(const std::filesystem::path& path, std::string& error) {
  std::filesystem::path made;
  for (const std::filesystem::path& part : path) {
    made /= part;
    std::error_code ec;
    if (std::filesystem::is_directory(made, ec)) continue;
    if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
      error = "could not create " + made.string() + ": " + std::strerror(errno);
      return false;
    }
  }
  return true;
}

}  // namespace

std::filesystem::path DefaultSavePath() {
  const std::filesystem::path folder = DataHome() / "mirumoa";
  std::string error;
  // The game's own folder is made private even when an earlier version left it open to all.
  if (!MakeFolders(folder, error) || !KeepPrivate(folder, error)) LogWarning("save: " + error);
  return folder / "save.db";
}

}  // namespace engine
