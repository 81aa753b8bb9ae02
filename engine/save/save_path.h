#pragma once

#include <filesystem>
#include <string>

namespace engine {

// $XDG_DATA_HOME/mirumoa/save.db, or ~/.local/share/mirumoa/save.db when that is unset (or not an
// absolute path, as the XDG rules ask). Creates the folders that are missing, for their owner
// alone, and takes others' access away from the game's own folder; a failure is logged and left
// for PreferenceStore::Open to report.
std::filesystem::path DefaultSavePath();

// What the player is told, in Japanese and in English, when this session's progress will not be
// kept: why names the cause as the store gave it.
std::string ProgressNotSavedNotice(const std::string& why);

}  // namespace engine
