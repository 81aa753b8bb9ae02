#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

// Values nested deeper than this are refused: no scene or template needs a tenth of it, and
// everything that walks a parsed file (copies, checks, messages) can then recurse safely.
inline constexpr size_t kMaxDataDepth = 256;

// Parses a data file's text without recursion. Throws DataError ("not valid JSON", or how deep
// and where, as a JSON pointer, a value was nested too deeply); the caller adds the file's name.
nlohmann::json ParseDataFile(std::string_view text);

}  // namespace engine
