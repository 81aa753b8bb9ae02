#pragma once

#include <string>
#include <vector>

#include "engine/text/font_library.h"

namespace engine {

struct FontSearch {
  std::vector<FontFace> found;  // in the order asked for
  std::vector<std::string> missing;
};

// Asks fontconfig for the regular face of each family. fontconfig always answers with its nearest
// substitute, so a face only counts as found when one of its family names is the one asked for.
FontSearch FindFontFaces(const std::vector<std::string>& families);

}  // namespace engine
