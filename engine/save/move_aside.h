#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Renames a damaged save to "<name>.damaged-YYYYMMDD-HHMMSS" beside it (local time, with "-2",
// "-3", ... when that name is taken, so an earlier damaged file is never replaced), together with
// its write-ahead log and index, so the file is kept as it was found. Answers the
// new path, or no value with error set when the file could not be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               std::string& error);

// Makes a new, empty file for a copy of the save, named like a damaged one but with its own
// label ("<name><label>-YYYYMMDD-HHMMSS", never an existing name), readable by its owner only.
// Answers its path, or no value with error set.
std::optional<std::filesystem::path> CreateAside(const std::filesystem::path& path,
                                                 std::string_view label, std::string& error);

// Takes the group's and others' access away from a file or folder of the save, which holds the
// player's own data; its contents stay as they are. A link is not followed. False when that
// failed.
bool KeepPrivate(const std::filesystem::path& path, std::string& error);

}  // namespace engine
