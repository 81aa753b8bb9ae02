#pragma once

#include <string>
#include <string_view>

namespace engine {

struct DecodedText {
  std::u32string codePoints;
  // True when some bytes were not valid UTF-8 and stand as U+FFFD in codePoints.
  bool hadInvalidBytes = false;
};

// Never fails: broken sequences, surrogates and overlong forms each become U+FFFD, so text from
// any source can be laid out and drawn.
DecodedText DecodeUtf8(std::string_view utf8);

void AppendUtf8(char32_t codePoint, std::string& out);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
