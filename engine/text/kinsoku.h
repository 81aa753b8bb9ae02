#pragma once

namespace engine {

// Japanese line-breaking rules: closing marks, small kana and sentence punctuation may not begin a
// line, and opening brackets may not end one.
bool MayNotStartLine(char32_t c);
bool MayNotEndLine(char32_t c);

}  // namespace engine
