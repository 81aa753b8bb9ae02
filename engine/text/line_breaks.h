#pragma once

#include <string_view>
#include <vector>

namespace engine {

enum class BreakAfter { kNever, kAllowed, kMandatory };

// Where a paragraph may break, one entry per code point for the gap after it (the last entry is
// the paragraph's end). Unicode's rules for Japanese text decide first; the kinsoku rules then
// take away breaks that would start a line with a closing mark or end one with an opening mark.
std::vector<BreakAfter> FindBreaks(std::u32string_view paragraph);

}  // namespace engine
