#include "engine/save/save_path.h"

#include <cstdlib>

#include "engine/device/log.h"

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

}  // namespace

std::filesystem::path DefaultSavePath() {
  const std::filesystem::path folder = DataHome() / "mirumoa";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) LogWarning("save: could not create " + folder.string() + ": " + ec.message());
  return folder / "save.db";
}

}  // namespace engine
