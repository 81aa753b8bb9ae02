/*
 * Looks each character up in a fixed list per rule; one found in neither list, such as あ, may
 * stand at both ends of a line.
 */
#include "engine/text/kinsoku.h"

#include <string_view>

namespace engine {
namespace {

constexpr std::u32string_view kNoLineStart =
    U"。、，．・：；？！゛゜ヽヾゝゞ々ー）」』】〕］｝〉》〙〗…‥"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
    U"’”〟｡､･ｧｨｩｪｫｯｬｭｮｰ"
    U")]},.!?;:";

constexpr std::u32string_view kNoLineEnd = U"（「『【〔［｛〈《〘〖‘“〝｢([{";

}  // namespace

bool MayNotStartLine(char32_t c) {
  return kNoLineStart.find(c) != std::u32string_view::npos;
}

bool MayNotEndLine(char32_t c) {
  return kNoLineEnd.find(c) != std::u32string_view::npos;
}

}  // namespace engine
