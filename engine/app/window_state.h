#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Where and how large the window was, so the next run opens it the same way. Kept in the
// desktop's configuration folder, apart from the save: it belongs to this machine's desktop, not
// to the player's progress. Size and position are those of the window when it was last neither
// fullscreen nor maximized, in the desktop's coordinates, the position that of its frame.
struct WindowState {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool fullscreen = false;

  bool operator==(const WindowState&) const = default;
};

// $XDG_CONFIG_HOME/mirumoa/window.json, or ~/.config/mirumoa/window.json.
std::filesystem::path DefaultWindowStatePath();

// The state kept in file. Nothing when there is no file yet, or when it cannot be used: a file
// that is not exactly what SaveWindowState writes is ignored with a log line naming it and why.
std::optional<WindowState> LoadWindowState(const std::filesystem::path& file);

// Writes the state, replacing the file whole (a crash leaves the old one or the new one). False,
// with a log line, when it cannot be written.
bool SaveWindowState(const std::filesystem::path& file, const WindowState& state);

}  // namespace engine
