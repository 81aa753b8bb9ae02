#pragma once

#include <filesystem>

namespace engine {

// $XDG_DATA_HOME/mirumoa/save.db, or ~/.local/share/mirumoa/save.db when that is unset (or not an
// absolute path, as the XDG rules ask). Creates the folder; a failure to do so is logged and left
// for PreferenceStore::Open to report.
std::filesystem::path DefaultSavePath();

}  // namespace engine
