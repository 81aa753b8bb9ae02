#pragma once

#include <string_view>
#include <vector>

#include "engine/text/line_breaks.h"

namespace engine::web {

// FindBreaks's answer without the Unicode line-breaking library, for the browser build (where it
// is FindBreaks) while that library cannot be built there; see web_line_breaks.cpp.
std::vector<BreakAfter> StandInBreaks(std::u32string_view paragraph);

}  // namespace engine::web
