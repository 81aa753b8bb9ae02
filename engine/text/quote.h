#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The most characters a quoted piece of input takes in a message.
inline constexpr size_t kQuoteLimit = 200;

// Text that came from outside (a command, a path, a data file's key) as a message shows it: a
// JSON string, so line breaks, control characters and bytes that are not UTF-8 (shown as
// U+FFFD) cannot split or garble the message's line, cut to at most kQuoteLimit characters with
// "…" after the closing quote when the text was longer.
std::string Quote(std::string_view text);

// A whole message made safe for one line the same way, without quotes: escaped, and cut to at
// most limit characters with a final "…" when it was longer.
std::string OneLine(std::string_view message, size_t limit);

}  // namespace engine
