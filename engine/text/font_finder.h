#pragma once

#include <optional>
#include <string_view>

#include "engine/text/font_library.h"

namespace engine {

// Asks fontconfig for the regular face of a family. fontconfig always answers with its nearest
// substitute, so a face only counts as found when one of its family names is the one asked for.
std::optional<FontFace> FindFontFace(std::string_view family);

}  // namespace engine
