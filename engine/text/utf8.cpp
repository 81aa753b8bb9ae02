/*
 * Converts between UTF-8 bytes and code points without ever failing. Decoding replaces what it
 * cannot read with U+FFFD and moves on by one byte; encoding replaces values that UTF-8 cannot
 * express with the same character, so its output is valid.
 */
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence led by `lead`, or 0 when it cannot lead one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // Bytes 0xC0 and 0xC1 could lead only overlong forms, and leads above 0xF4 would pass U+10FFFF,
  // so both groups return 0.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

DecodedText DecodeUtf8(std::string_view utf8) {
  DecodedText result;
  result.codePoints.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = SequenceLength(lead);
    if (length == 1) {
      result.codePoints.push_back(lead);
      ++i;
      continue;
    }
    // Ensures the whole sequence lies inside the input before its bytes are read.
    bool valid = length > 0 && i + length <= utf8.size();
    char32_t codePoint = 0;
    if (valid) {
      // The shift keeps just the lead's payload bits. For E3 81 82 the mask is 0x0F, leaving 3;
      // adding six bits twice gives 0xC1 and then 0x3042.
      codePoint = lead & (0x7F >> length);
      for (int k = 1; k < length && valid; ++k) {
        const auto byte = static_cast<unsigned char>(utf8[i + k]);
        valid = IsContinuation(byte);
        codePoint = (codePoint << 6) | (byte & 0x3F);
      }
    }
    // The smallest value that needs this length; E0 80 80 decodes to 0, below 0x800, and is
    // refused as overlong.
    const char32_t minimum = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    valid = valid && codePoint >= minimum && codePoint <= 0x10FFFF &&
            !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
    if (valid) {
      result.codePoints.push_back(codePoint);
      i += length;
    } else {
      result.codePoints.push_back(kReplacement);
      result.hadInvalidBytes = true;
      ++i;  // resynchronise on the next byte
    }
  }
  return result;
}

void AppendUtf8(char32_t c, std::string& out) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  // Three bytes cover any code point below U+10000; larger ones take four and may make the string
  // grow.
  out.reserve(text.size() * 3);
  for (char32_t c : text) AppendUtf8(c, out);
  return out;
}

}  // namespace engine
