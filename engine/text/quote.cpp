#include "engine/text/quote.h"

#include <cstdio>
#include <vector>

#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr std::string_view kEllipsis = "…";

// One character as JSON writes it inside a string. Line and paragraph separators are escaped
// too: some readers take them for line breaks.
std::string Escaped(char32_t c, bool quotes) {
  switch (c) {
    case '"':
      return quotes ? "\\\"" : "\"";
    case '\\':
      return quotes ? "\\\\" : "\\";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
    default:
      break;
  }
  if (c < 0x20 || c == 0x7F || c == 0x2028 || c == 0x2029) {
    char code[8];
    std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
    return code;
  }
  std::string out;
  AppendUtf8(c, out);
  return out;
}

// Characters a piece counts for: escapes are ASCII, anything else is one character.
size_t Width(const std::string& piece) {
  return piece.size() == 1 || piece[0] == '\\' ? piece.size() : 1;
}

struct Cut {
  std::string text;
  bool whole = true;  // all of the input fits
};

// Escapes text until its width would pass room; a cut keeps room for the ellipsis.
Cut Escape(std::string_view text, size_t room, bool quotes) {
  // No character takes more than four bytes, so a prefix this long holds every one that fits.
  const size_t prefix = std::min(text.size(), room * 4 + 4);
  const std::u32string characters = DecodeUtf8(text.substr(0, prefix)).codePoints;
  std::vector<std::string> pieces;
  size_t width = 0;
  for (char32_t c : characters) {
    std::string piece = Escaped(c, quotes);
    width += Width(piece);
    pieces.push_back(std::move(piece));
    if (width > room) break;
  }
  Cut cut;
  cut.whole = width <= room && prefix == text.size();
  if (!cut.whole) {
    // Drop whole pieces until the ellipsis fits.
    while (!pieces.empty() && width + 1 > room) {
      width -= Width(pieces.back());
      pieces.pop_back();
    }
  }
  for (const std::string& piece : pieces) cut.text += piece;
  return cut;
}

}  // namespace

std::string Quote(std::string_view text) {
  Cut cut = Escape(text, kQuoteLimit - 2, true);
  return "\"" + cut.text + "\"" + (cut.whole ? "" : std::string(kEllipsis));
}

std::string OneLine(std::string_view message, size_t limit) {
  Cut cut = Escape(message, limit, false);
  return cut.whole ? cut.text : cut.text + std::string(kEllipsis);
}

}  // namespace engine
