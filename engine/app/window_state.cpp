/*
 * Keeps the window's place in a small JSON file and reads it back strictly. Loading returns
 * nothing both for an absent file and for one it rejects, but only the rejected one is logged, so
 * a caller needs a single fallback. Saving fills a neighbouring ".new" file and renames it over
 * the old one, so a save that fails before the rename leaves the previous state in place.
 */
#include "engine/app/window_state.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/device/log.h"
#include "engine/device/xdg_folders.h"
#include "engine/scene/json_reader.h"

namespace engine {
namespace {

// Larger than any display; a bigger window is a damaged number, not a desktop.
constexpr int kLargestSide = 16384;

// Two kinds of failure end in `why`: broken JSON comes back as a discarded value instead of an
// exception, and a wrong field arrives as a DataError whose text names it.
std::optional<WindowState> Parse(const std::string& text, std::string& why) {
  nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    why = "not a JSON object";
    return std::nullopt;
  }
  WindowState state;
  try {
    JsonReader file(json, "", JsonWording::kWindow);
    file.Object();
    // Positions may be negative, as on a display left of the main one; a side must be at least 1.
    state.x = file.Need("x").Number(-kLargestSide, kLargestSide);
    state.y = file.Need("y").Number(-kLargestSide, kLargestSide);
    state.width = file.Need("width").Number(1, kLargestSide);
    state.height = file.Need("height").Number(1, kLargestSide);
    state.fullscreen = file.Need("fullscreen").Bool();
    // Comes after the last Need, because a field not asked for by then is reported as unknown.
    file.Done();
  } catch (const DataError& e) {
    why = e.what();
    return std::nullopt;
  }
  return state;
}

}  // namespace

std::filesystem::path DefaultWindowStatePath() {
  return XdgFolder("XDG_CONFIG_HOME", ".config") / "mirumoa" / "window.json";
}

std::optional<WindowState> LoadWindowState(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return std::nullopt;  // a first run
  std::ifstream in(file, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string why;
  std::optional<WindowState> state;
  // A failed open sets failbit, which makes good() false without setting eof().
  if (!in.good() && !in.eof())
    why = "cannot be read";
  else
    state = Parse(text, why);
  if (!state) LogWarning("window: ignoring " + file.string() + ": " + why);
  return state;
}

bool SaveWindowState(const std::filesystem::path& file, const WindowState& state) {
  std::string error;
  if (!MakePrivateFolders(file.parent_path(), error)) {
    LogWarning("window: " + error);
    return false;
  }
  const nlohmann::json json = {{"x", state.x},
                               {"y", state.y},
                               {"width", state.width},
                               {"height", state.height},
                               {"fullscreen", state.fullscreen}};
  std::filesystem::path temporary = file;
  temporary += ".new";
  // Made afresh for its owner alone whatever the umask, and never through a link left there.
  std::error_code ec;
  // A file left by an interrupted save would make O_EXCL fail below. For a link, remove deletes
  // the link and not its target.
  std::filesystem::remove(temporary, ec);
  const int fd =
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  const std::string text = json.dump(2) + '\n';
  // The umask can only take bits away from the mode given to open, so fchmod sets it exactly. A
  // short write counts as a failure.
  const bool written = fd >= 0 && ::fchmod(fd, 0600) == 0 &&
                       ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  if (fd >= 0) ::close(fd);
  if (!written) {
    LogWarning("window: cannot write " + temporary.string());
    std::filesystem::remove(temporary, ec);
    return false;
  }
  // Both names are in one folder, so the rename stays within a file system and replaces the old
  // file in one step.
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    LogWarning("window: cannot replace " + file.string() + ": " + ec.message());
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace engine
