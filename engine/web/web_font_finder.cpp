// The browser has no fontconfig and no system faces a page may read: the build ships the faces
// the game names in the page's files (subset to the characters its texts use), and this finds
// them there. A family the build did not ship is missing, as an uninstalled one is on a desktop.
#include <array>
#include <filesystem>
#include <string_view>

#include "engine/device/asset_path.h"
#include "engine/text/font_finder.h"

namespace engine {
namespace {

struct ShippedFace {
  std::string_view family;
  std::string_view file;  // under the assets' WebFonts folder
};

// Keep in step with scripts/web/subset-fonts.py, which writes these files.
constexpr std::array<ShippedFace, 4> kShipped = {{
    {"MotoyaLMaru", "MotoyaLMaru.ttf"},
    {"Noto Sans CJK JP", "NotoSansCJKjp.otf"},
    {"DejaVu Sans", "DejaVuSans.ttf"},
    {"Quicksand Medium", "QuicksandMedium.ttf"},
}};

}  // namespace

FontSearch FindFontFaces(const std::vector<std::string>& families) {
  FontSearch search;
  for (const std::string& family : families) {
    bool found = false;
    for (const ShippedFace& face : kShipped) {
      if (face.family != family) continue;
      const std::filesystem::path file = AssetRoot() / "WebFonts" / face.file;
      std::error_code error;
      if (std::filesystem::is_regular_file(file, error)) {
        search.found.push_back({family, file.string(), 0});
        found = true;
      }
      break;
    }
    if (!found) search.missing.push_back(family);
  }
  return search;
}

}  // namespace engine
