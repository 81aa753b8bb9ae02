// Where a paragraph may break, for the browser build while the Unicode line-breaking library's
// sources cannot be had from the archive it is built from (scripts/web/build-deps.sh): a stand-in
// for the library's rules that gives the same breaks on the game's texts, Japanese with some
// Latin words and numbers (tests/web/line_breaks_test.cpp holds it to the library on every text
// of the game). A line may break after a space, and between two characters when one of them is
// written in the CJK scripts (kana, ideographs, full-width forms), never inside a run of Latin
// letters and digits, nor before a mark that stays with what it follows (％, 〜, …) or after one
// that stays with what follows it (¥, +); a line feed or the paragraph's end must break. The
// kinsoku rules then take away what they forbid, as in engine/text/line_breaks.cpp.
#include "engine/web/web_line_breaks.h"

#include "engine/text/kinsoku.h"

namespace engine {
namespace {

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\u3000';
}

bool IsMandatory(char32_t c) {
  return c == U'\n' || c == U'\r' || c == U'\u2028' || c == U'\u2029' || c == U'\u0085';
}

// Scripts that break between any two of their characters.
bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||    // radicals, CJK symbols, kana, ideographs
         (c >= 0xF900 && c <= 0xFAFF) ||    // compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||    // compatibility forms
         (c >= 0xFF00 && c <= 0xFF60) ||    // full-width forms
         (c >= 0xFFE0 && c <= 0xFFE6) ||    // full-width signs
         (c >= 0x20000 && c <= 0x3FFFD) ||  // ideographs beyond the basic plane
         (c >= 0x1F300 && c <= 0x1FAFF);    // pictographs, which break as ideographs do
}

// Marks that stay with what is before them: percent and degree signs, the wave dash and the
// repeat marks, ellipses, quotes written with the typewriter's keys, the slash.
bool StaysWithBefore(char32_t c) {
  switch (c) {
    case U'%':
    case U'/':
    case U'\uFF05':
    case U'\u2030':
    case U'\u00B0':
    case U'\u2103':
    case U'\u00A2':
    case U'\u2032':
    case U'\u2033':
    case U'\u301C':
    case U'\u30A0':
    case U'\u30FB':
    case U'\u309D':
    case U'\u309E':
    case U'\u30FD':
    case U'\u30FE':
    case U'\u3005':
    case U'\u303B':
    case U'\u2026':
    case U'\u2025':
    case U'\u22EF':
    case U'"':
    case U'\'':
      return true;
    default:
      return false;
  }
}

// Marks that stay with what is after them: currency signs and the like, quotes.
bool StaysWithAfter(char32_t c) {
  switch (c) {
    case U'$':
    case U'\u00A5':
    case U'\uFFE5':
    case U'\u00A3':
    case U'\u20AC':
    case U'+':
    case U'\u00B1':
    case U'\u2116':
    case U'"':
    case U'\'':
      return true;
    default:
      return false;
  }
}

// Signs that Japanese text treats as its own characters, breaking around them.
bool BreaksAsCjk(char32_t c) {
  return IsCjk(c) || c == U'\u00D7' || c == U'\u00F7';
}

// An ellipsis may end a line whatever follows it (but another ellipsis).
bool IsEllipsis(char32_t c) {
  return c == U'\u2026' || c == U'\u2025' || c == U'\u22EF';
}

bool IsLatinLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

}  // namespace

std::vector<BreakAfter> web::StandInBreaks(std::u32string_view paragraph) {
  std::vector<BreakAfter> breaks(paragraph.size(), BreakAfter::kNever);
  bool started = false;  // spaces the paragraph starts with do not make a break
  for (std::size_t i = 0; i < paragraph.size(); ++i) {
    const char32_t c = paragraph[i];
    const bool last = i + 1 == paragraph.size();
    if (IsMandatory(c) || last) {
      // A CR before its LF breaks once, after the LF.
      if (!(c == U'\r' && !last && paragraph[i + 1] == U'\n')) breaks[i] = BreakAfter::kMandatory;
      continue;
    }
    const char32_t next = paragraph[i + 1];
    if (IsSpace(next) || IsMandatory(next)) continue;  // spaces stay on the line they end
    started = started || !IsSpace(c);
    if (StaysWithBefore(next) || StaysWithAfter(c)) continue;
    const bool allowed = (IsSpace(c) && started) || BreaksAsCjk(c) || BreaksAsCjk(next) ||
                         (c == U'/' && IsLatinLetter(next)) || IsEllipsis(c);
    if (!allowed) continue;
    const bool forbidden = MayNotEndLine(c) || MayNotStartLine(next);
    breaks[i] = forbidden ? BreakAfter::kNever : BreakAfter::kAllowed;
  }
  return breaks;
}

#if defined(__EMSCRIPTEN__)
std::vector<BreakAfter> FindBreaks(std::u32string_view paragraph) {
  return web::StandInBreaks(paragraph);
}
#endif

}  // namespace engine
