#include "engine/device/xdg_folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {

std::filesystem::path XdgFolder(const char* variable, const char* belowHome) {
  const char* xdg = std::getenv(variable);
  if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) return xdg;
  const char* home = std::getenv("HOME");
  // With no home at all the working folder is the only place left.
  if (home == nullptr || *home == '\0') {
    std::error_code ec;
    return std::filesystem::current_path(ec) / belowHome;
  }
  return std::filesystem::path(home) / belowHome;
}

bool MakePrivateFolders(const std::filesystem::path& path, std::string& error) {
  std::filesystem::path made;
  for (const std::filesystem::path& part : path) {
    made /= part;
    std::error_code ec;
    if (std::filesystem::is_directory(made, ec)) continue;
    if (::mkdir(made.c_str(), 0700) != 0) {
      if (errno == EEXIST) continue;
      error = "could not create " + made.string() + ": " + std::strerror(errno);
      return false;
    }
    // The mode given to mkdir is only an upper bound (a folder's default access list widens
    // it); the folder made here is its owner's whatever the umask or the parent says.
    ::chmod(made.c_str(), 0700);
  }
  return true;
}

}  // namespace engine
