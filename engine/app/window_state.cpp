/*
 * Keeps the window's place as a small JSON object. Loading reads the whole text and hands it to a
 * strict parser, which gives either a complete state or the first reason for refusing it; callers
 * see just the missing state, and the reason goes to the log. Saving writes a neighbouring ".new"
 * file and renames it over the real one, so a reader never meets a half-written state.
 */
#include "engine/app/window_state.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/device/log.h"
#include "engine/device/xdg_folders.h"

namespace engine {
namespace {

// Larger than any display; a bigger window is a damaged number, not a desktop.
constexpr int kLargestSide = 16384;

// Checks run in a fixed order: the object itself, the four numbers, "fullscreen", then unknown
// names. `why` is set only on failure and names the first problem met.
std::optional<WindowState> Parse(const std::string& text, std::string& why) {
  nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded() || !json.is_object()) {
    why = "not a JSON object";
    return std::nullopt;
  }
  WindowState state;
  struct Field {
    const char* name;
    int* value;
    int least;
    int most;
  };
  // A position may be negative, as on a monitor left of the main one, but a side must be at least
  // 1.
  const Field numbers[] = {{"x", &state.x, -kLargestSide, kLargestSide},
                           {"y", &state.y, -kLargestSide, kLargestSide},
                           {"width", &state.width, 1, kLargestSide},
                           {"height", &state.height, 1, kLargestSide}};
  for (const Field& f : numbers) {
    auto it = json.find(f.name);
    // Refuses fractions as well as other types: 1.5 is a number but not an integer one.
    if (it == json.end() || !it->is_number_integer()) {
      why = std::string("\"") + f.name + "\" is not a whole number";
      return std::nullopt;
    }
    // Read in 64 bits so that the range is checked before narrowing: 9999999999 is refused here
    // instead of being cut down to some int that might pass.
    const int64_t n = it->get<int64_t>();
    if (n < f.least || n > f.most) {
      why = std::string("\"") + f.name + "\" is out of range";
      return std::nullopt;
    }
    *f.value = static_cast<int>(n);
  }
  auto fullscreen = json.find("fullscreen");
  if (fullscreen == json.end() || !fullscreen->is_boolean()) {
    why = "\"fullscreen\" is not true or false";
    return std::nullopt;
  }
  state.fullscreen = fullscreen->get<bool>();
  // The known fields are all present by now, so this only looks for extra ones. A new field in
  // WindowState must be added here too, or files holding it are ignored.
  for (const auto& [key, value] : json.items()) {
    if (key != "x" && key != "y" && key != "width" && key != "height" && key != "fullscreen") {
      why = "unknown field \"" + key + "\"";
      return std::nullopt;
    }
  }
  return state;
}

}  // namespace

std::filesystem::path DefaultWindowStatePath() {
  return XdgFolder("XDG_CONFIG_HOME", ".config") / "mirumoa" / "window.json";
}

std::optional<WindowState> LoadWindowState(const std::filesystem::path& file) {
  std::error_code ec;
  // The error code keeps the check from throwing; if it fails, the result is the same quiet
  // nothing as for a missing file.
  if (!std::filesystem::exists(file, ec)) return std::nullopt;  // a first run
  std::ifstream in(file, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string why;
  std::optional<WindowState> state;
  // A file that exists but cannot be opened leaves the stream failed without reaching its end,
  // which separates it from one with bad contents.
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
  // The temporary file sits in the same folder, and so on the same file system, which a rename
  // needs to replace the target in one step.
  std::filesystem::path temporary = file;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << json.dump(2) << '\n';
    out.flush();
    // Checked after the flush, since buffered output may not fail until it is really written.
    // Returning here leaves the previous file untouched.
    if (!out) {
      LogWarning("window: cannot write " + temporary.string());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    // The message is used before the removal below, which overwrites ec.
    LogWarning("window: cannot replace " + file.string() + ": " + ec.message());
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace engine
