#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Renames a damaged save to "<name>.damaged-YYYYMMDD-HHMMSS" beside it (local time, with "-2",
// "-3", ... when that name is taken, so an earlier damaged file is never replaced), together with
// its write-ahead log; a stale log left beside a fresh file would be replayed into it. Answers the
// new path, or no value with error set when the file could not be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               std::string& error);

}  // namespace engine
