/*
 * Looks up installed font files for a list of family names through fontconfig. Each family is
 * matched on its own and ends up in either the found or the missing list, in the order asked.
 * Fontconfig is started and shut down within the one public call.
 */
#include "engine/text/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  // Ranges of different length compare unequal. The casts matter because tolower is undefined for
  // negative char values.
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

bool HasFamily(FcPattern* pattern, std::string_view family) {
  FcChar8* name = nullptr;
  // A font can carry several family names, so each is tried until the index runs out.
  for (int n = 0; FcPatternGetString(pattern, FC_FAMILY, n, &name) == FcResultMatch; ++n) {
    if (SameName(reinterpret_cast<const char*>(name), family)) return true;
  }
  return false;
}

std::optional<FontFace> FindFontFace(std::string_view family) {
  // A string_view need not end in a null, which fontconfig's C strings require.
  const std::string familyName(family);
  PatternPtr pattern(FcPatternCreate());
  if (!pattern) return std::nullopt;
  FcPatternAddString(pattern.get(), FC_FAMILY,
                     reinterpret_cast<const FcChar8*>(familyName.c_str()));
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
  // Fontconfig answers with the closest font even when the family isn't installed, so a match
  // under another name counts as missing.
  if (!match || result != FcResultMatch || !HasFamily(match.get(), family)) return std::nullopt;

  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  int index = 0;
  // Collection files hold several faces; without an index the first is used.
  if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) != FcResultMatch) index = 0;
  return FontFace{familyName, reinterpret_cast<const char*>(file), index};
}

}  // namespace

FontSearch FindFontFaces(const std::vector<std::string>& families) {
  FontSearch search;
  if (!FcInit()) {
    search.missing = families;
    return search;
  }
  for (const std::string& family : families) {
    if (auto face = FindFontFace(family)) {
      search.found.push_back(std::move(*face));
    } else {
      search.missing.push_back(family);
    }
  }
  // Faces are opened by file afterwards, so fontconfig's tables are not needed past this point.
  FcFini();
  return search;
}

}  // namespace engine
