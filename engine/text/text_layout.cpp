#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/text/kinsoku.h"
#include "engine/text/line_breaks.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr int kMaxPixelSize = 1000;

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t';
}

std::u32string_view TrimEnd(std::u32string_view s) {
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Splits at "\n" (a "\r" before it belongs to the break) and drops the other control characters,
// which no font draws; a tab reads as a space.
std::vector<std::u32string> SplitParagraphs(std::u32string_view text) {
  std::vector<std::u32string> paragraphs(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == U'\n') {
      paragraphs.emplace_back();
    } else if (c == U'\t') {
      paragraphs.back().push_back(U' ');
    } else if (c >= 0x20 && c != 0x7F) {
      paragraphs.back().push_back(c);
    }
  }
  return paragraphs;
}

// Lines shorter than this at a paragraph's end read as a word left behind.
constexpr std::size_t kShortestLastLine = 3;

std::size_t VisibleLength(std::u32string_view s) {
  return static_cast<std::size_t>(std::ranges::count_if(s, [](char32_t c) { return !IsSpace(c); }));
}

struct Span {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// A paragraph broken at one width: its lines and how many of them had to be cut between
// characters because no break opportunity fitted.
struct Breaking {
  std::vector<Span> lines;
  int cuts = 0;
};

// Breaks a paragraph first as tightly as the width allows, then at the narrowest width that
// needs no more lines, so a paragraph's lines come out of similar length; a last line of one or
// two characters then takes a word from the line above. Every break stays one the rules allow.
class ParagraphBreaker {
 public:
  ParagraphBreaker(const FontLibrary& fonts, int pixelSize, int maxWidth)
      : fonts_(fonts), pixelSize_(pixelSize), maxWidth_(maxWidth) {}

  void Break(std::u32string_view paragraph, std::vector<TextLine>& out) const {
    if (paragraph.empty()) {
      out.push_back({"", 0, true});
      return;
    }
    const std::vector<BreakAfter> breaks = FindBreaks(paragraph);
    Breaking breaking = Greedy(paragraph, breaks, maxWidth_);
    if (maxWidth_ > 0 && breaking.lines.size() > 1) {
      breaking = Balanced(paragraph, breaks, std::move(breaking));
      LengthenLastLine(paragraph, breaks, breaking.lines);
    }
    for (const Span& span : breaking.lines) {
      std::u32string_view line = paragraph.substr(span.begin, span.end - span.begin);
      if (span.end < paragraph.size()) line = TrimEnd(line);
      out.push_back({EncodeUtf8(line), Width(line), false});
    }
    out.back().endsParagraph = true;
  }

 private:
  int Width(std::u32string_view text) const { return fonts_.MeasureWidth(text, pixelSize_); }
  bool Fits(std::u32string_view text, int width) const {
    return width <= 0 || Width(TrimEnd(text)) <= width;
  }

  Breaking Greedy(std::u32string_view p, const std::vector<BreakAfter>& breaks, int width) const {
    Breaking breaking;
    std::size_t start = 0;
    while (start < p.size()) {
      bool cut = false;
      const std::size_t end = FitLine(p, breaks, start, width, cut);
      breaking.lines.push_back({start, end});
      breaking.cuts += cut ? 1 : 0;
      start = end;
    }
    return breaking;
  }

  // The narrowest width that breaks the paragraph into no more lines, and no more cuts, than the
  // full width does. Fewer lines never come from a narrower width, so it is found by halving.
  Breaking Balanced(std::u32string_view p, const std::vector<BreakAfter>& breaks,
                    Breaking full) const {
    int narrowest = 1;
    int widest = maxWidth_;
    while (narrowest < widest) {
      const int width = narrowest + (widest - narrowest) / 2;
      Breaking tried = Greedy(p, breaks, width);
      if (tried.lines.size() <= full.lines.size() && tried.cuts <= full.cuts) {
        widest = width;
        full = std::move(tried);
      } else {
        narrowest = width + 1;
      }
    }
    return full;
  }

  // Moves the break above a too short last line back to the latest allowed break that leaves
  // both lines long enough and the last one within the width.
  void LengthenLastLine(std::u32string_view p, const std::vector<BreakAfter>& breaks,
                        std::vector<Span>& lines) const {
    Span& last = lines.back();
    Span& above = lines[lines.size() - 2];
    if (VisibleLength(p.substr(last.begin, last.end - last.begin)) >= kShortestLastLine) return;
    for (std::size_t at = above.end - 1; at > above.begin; --at) {
      if (breaks[at - 1] != BreakAfter::kAllowed) continue;
      const std::u32string_view moved = p.substr(at, last.end - at);
      if (!Fits(moved, maxWidth_)) return;
      if (VisibleLength(moved) < kShortestLastLine) continue;
      if (VisibleLength(p.substr(above.begin, at - above.begin)) < kShortestLastLine) return;
      above.end = at;
      last.begin = at;
      return;
    }
  }

  // The end of the line starting at `start`: the last break opportunity that still fits.
  std::size_t FitLine(std::u32string_view p, const std::vector<BreakAfter>& breaks,
                      std::size_t start, int width, bool& cut) const {
    std::vector<std::size_t> ends;  // never empty: the paragraph's end is always one
    for (std::size_t end = start + 1; end <= p.size(); ++end) {
      const BreakAfter after = breaks[end - 1];
      if (end < p.size() && after == BreakAfter::kNever) continue;
      ends.push_back(end);
      if (after == BreakAfter::kMandatory) break;
    }
    // A longer line is never narrower, so the last end that fits is found by halving.
    const auto tooWide = std::ranges::partition_point(
        ends, [&](std::size_t end) { return Fits(p.substr(start, end - start), width); });
    if (tooWide != ends.begin()) return *std::prev(tooWide);
    cut = true;
    return BreakBetweenCharacters(p, start, ends.front(), width);
  }

  // The run from `start` to `limit` has no break opportunity and is too wide: it is cut where the
  // most characters fit, at a place the kinsoku rules accept when there is one.
  std::size_t BreakBetweenCharacters(std::u32string_view p, std::size_t start, std::size_t limit,
                                     int width) const {
    std::size_t fitting = start + 1;
    std::size_t acceptable = 0;
    for (std::size_t end = start + 1; end < limit; ++end) {
      if (!Fits(p.substr(start, end - start), width)) break;
      fitting = end;
      if (!MayNotStartLine(p[end]) && !MayNotEndLine(p[end - 1])) acceptable = end;
    }
    return acceptable != 0 ? acceptable : fitting;
  }

  const FontLibrary& fonts_;
  int pixelSize_;
  int maxWidth_;
};

}  // namespace

int PixelSize(const TextStyle& style, float pixelScale) {
  const float pixels = style.size * pixelScale;
  if (!(pixels >= 1)) return 1;  // also catches NaN
  if (pixels >= kMaxPixelSize) return kMaxPixelSize;
  return static_cast<int>(std::lround(pixels));
}

TextLayout LayoutText(std::string_view utf8, const TextStyle& style, float pixelScale, int maxWidth,
                      const FontLibrary& fonts) {
  TextLayout layout;
  layout.pixelSize = PixelSize(style, pixelScale);
  layout.metrics = fonts.Metrics(layout.pixelSize);
  const float spacing = std::isfinite(style.lineSpacing) ? std::max(0.0f, style.lineSpacing) : 1;
  layout.lineAdvance = static_cast<int>(std::lround(layout.metrics.lineSkip * spacing));
  const float outline = style.outlineWidth * pixelScale;
  layout.inset =
      outline > 0 ? std::max(1, static_cast<int>(std::lround(std::min(outline, 64.0f)))) : 0;

  const int lineWidth = style.wrap && maxWidth > 0 ? std::max(1, maxWidth - 2 * layout.inset) : 0;
  const ParagraphBreaker breaker(fonts, layout.pixelSize, lineWidth);
  const DecodedText decoded = DecodeUtf8(utf8);
  if (decoded.codePoints.empty()) return layout;
  for (const std::u32string& paragraph : SplitParagraphs(decoded.codePoints)) {
    breaker.Break(paragraph, layout.lines);
  }

  int widest = 0;
  for (const TextLine& line : layout.lines) widest = std::max(widest, line.width);
  const int lines = static_cast<int>(layout.lines.size());
  layout.width = widest + 2 * layout.inset;
  layout.height = layout.metrics.height + (lines - 1) * layout.lineAdvance + 2 * layout.inset;
  return layout;
}

TextStyle StyleForText(std::string_view utf8, TextStyle style) {
  bool digits = false;
  for (char c : utf8) {
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (std::string_view(" ,.+-:/%").find(c) == std::string_view::npos) {
      return style;
    }
  }
  if (digits) {
    style.wrap = false;
    style.shrinkToFit = true;
  }
  return style;
}

float FittingTextSize(std::string_view utf8, const TextStyle& style, float pixelScale, int boxWidth,
                      int boxHeight, const FontLibrary& fonts) {
  TextStyle tried = style;
  const float smallest = style.size / 3;
  for (; tried.size > smallest; tried.size *= 0.92f) {
    TextLayout layout = LayoutText(utf8, tried, pixelScale, boxWidth, fonts);
    // Broken between characters it would not read as written: a one-line text stays one line.
    if (layout.height <= boxHeight && layout.width <= boxWidth &&
        (style.wrap || layout.lines.size() <= 1))
      return tried.size;
  }
  return smallest;
}

}  // namespace engine
