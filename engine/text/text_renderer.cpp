/*
 * Draws text in two stages: the glyphs of each line are gathered as coverage in a CoverageMask,
 * and that coverage is then turned into coloured ARGB8888 pixels. An outline is grown from the
 * finished fill mask, so every line must be drawn before the growing starts. PixelPalette blends
 * fill and outline for each pixel that WritePixels stores. Measuring and box drawing both go
 * through LayoutText, so they share the same line breaks and sizes for equal inputs.
 */
#include "engine/text/text_renderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/text/coverage_mask.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// Larger than any screen; a bigger box is a caller's mistake, not something to allocate.
constexpr int kMaxBoxSide = 8192;

// Gives the offset of an extent inside a space. It goes negative when the extent is larger: 140 in
// 100 gives -20 centred, spilling equally on both sides, and -40 right-aligned, spilling on the
// left.
int AlignX(const TextStyle& style, int space, int extent) {
  switch (style.horizontalAlign) {
    case HorizontalAlign::kLeft:
      return 0;
    case HorizontalAlign::kCenter:
      return (space - extent) / 2;
    case HorizontalAlign::kRight:
      return space - extent;
  }
  return 0;
}

int AlignY(const TextStyle& style, int space, int extent) {
  switch (style.verticalAlign) {
    case VerticalAlign::kTop:
      return 0;
    case VerticalAlign::kMiddle:
      return (space - extent) / 2;
    case VerticalAlign::kBottom:
      return space - extent;
  }
  return 0;
}

// Draws one line's runs, each with its own face, on the shared baseline.
void DrawLine(std::u32string_view line, int x, int baseline, int pixelSize,
              const FontLibrary& fonts, CoverageMask& mask) {
  // Colour does not matter at this stage: SDL_ttf puts the glyph coverage in the alpha channel,
  // and the style's colours come in later through the palette.
  const SDL_Color white{255, 255, 255, 255};
  for (const FontRun& run : fonts.SplitRuns(line)) {
    TTF_Font* font = fonts.Font(run.face, pixelSize);
    if (!font) continue;
    const std::string utf8 = EncodeUtf8(line.substr(run.begin, run.end - run.begin));
    int width = 0;
    if (TTF_SizeUTF8(font, utf8.c_str(), &width, nullptr) != 0) continue;
    // A run of spaces has nothing to draw and SDL_ttf answers it with no surface.
    SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, utf8.c_str(), white));
    // The conversion finishes before reset frees the old surface. If it fails the pointer becomes
    // null, so the run is not drawn but still takes up its width.
    if (glyphs && glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
      glyphs.reset(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    // SDL_ttf's surface starts one ascent above the baseline. Subtracting each face's own ascent
    // lines up mixed faces: with the baseline at 50, ascents of 35 and 30 put the tops at 15 and
    // 20.
    if (glyphs) mask.Add(*glyphs, x, baseline - TTF_FontAscent(font));
    // Uses the measured width rather than the surface's, so a run of spaces still pushes the next
    // run along.
    x += width;
  }
}

// Rounds to the nearest step, so 0.5 becomes 127.5 and then 128.
std::uint8_t Channel(float value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

Uint32 PackArgb(float r, float g, float b, float a) {
  return (Uint32{Channel(a)} << 24) | (Uint32{Channel(r)} << 16) | (Uint32{Channel(g)} << 8) |
         Uint32{Channel(b)};
}

float Clamped(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}

// The fill laid over the outline, both as straight alpha.
Uint32 ComposePixel(Color fill, float fillCoverage, Color outline, float outlineCoverage) {
  const float fillAlpha = fillCoverage * Clamped(fill.a);
  // The outline shows only through what the fill leaves open. With both colours opaque, a fill
  // coverage of 0.5 over a full outline gives 0.5 + 0.5 = 1, so no gap appears between them.
  const float outlineAlpha = outlineCoverage * Clamped(outline.a) * (1 - fillAlpha);
  const float alpha = fillAlpha + outlineAlpha;
  // Avoids dividing by zero below, and keeps the outline's colour in the transparent pixel.
  if (alpha <= 0) return PackArgb(outline.r, outline.g, outline.b, 0);
  // Dividing by the total alpha undoes the weighting and gives straight alpha: half-covered white
  // over solid black mixes to 0.5, an opaque mid grey.
  const auto mix = [&](float f, float o) { return (f * fillAlpha + o * outlineAlpha) / alpha; };
  return PackArgb(mix(fill.r, outline.r), mix(fill.g, outline.g), mix(fill.b, outline.b), alpha);
}

// Glyph edges are few; the pixels inside glyphs or inside the outline come from tables.
class PixelPalette {
 public:
  PixelPalette(Color fill, Color outline) : fill_(fill), outline_(outline) {
    for (int coverage = 0; coverage < 256; ++coverage) {
      const float f = static_cast<float>(coverage) / 255;
      noOutline_[coverage] = ComposePixel(fill, f, outline, 0);
      fullOutline_[coverage] = ComposePixel(fill, f, outline, 1);
    }
  }

  // Only a partly covered outline pixel is blended on the spot; outline coverage 0 and 255 are
  // looked up by fill coverage.
  Uint32 At(std::uint8_t fill, std::uint8_t outline) const {
    if (outline == 0) return noOutline_[fill];
    if (outline == 255) return fullOutline_[fill];
    return ComposePixel(fill_, static_cast<float>(fill) / 255, outline_,
                        static_cast<float>(outline) / 255);
  }

 private:
  Color fill_;
  Color outline_;
  std::array<Uint32, 256> noOutline_{};
  std::array<Uint32, 256> fullOutline_{};
};

void WritePixels(const CoverageMask& fill, const CoverageMask* outline, const PixelPalette& palette,
                 SDL_Surface& target) {
  const Uint32 clear = palette.At(0, 0);
  for (int y = 0; y < target.h; ++y) {
    // The pitch counts bytes and may exceed four times the width, so the row is found in bytes
    // before the cast to pixels.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) +
                                          static_cast<std::ptrdiff_t>(y) * target.pitch);
    std::fill(row, row + target.w, clear);
  }
  // The outline is grown from the fill, so its bounds are the wider of the two. Pixels outside
  // them keep the clear colour set above.
  const SDL_Rect& ink = outline ? outline->Bounds() : fill.Bounds();
  for (int y = ink.y; y < ink.y + ink.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target.pixels) +
                                          static_cast<std::ptrdiff_t>(y) * target.pitch);
    for (int x = ink.x; x < ink.x + ink.w; ++x) {
      row[x] = palette.At(fill.At(x, y), outline ? outline->At(x, y) : 0);
    }
  }
}

}  // namespace

RenderedText RenderText(const TextLayout& layout, const TextStyle& style, int boxWidth,
                        int boxHeight, const FontLibrary& fonts) {
  RenderedText result;
  if (!fonts.Ok()) {
    result.error = fonts.Error();
    return result;
  }
  if (boxWidth <= 0 || boxHeight <= 0 || boxWidth > kMaxBoxSide || boxHeight > kMaxBoxSide) {
    result.error = "text box of " + std::to_string(boxWidth) + "x" + std::to_string(boxHeight) +
                   " pixels cannot be drawn";
    return result;
  }
  SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, boxWidth, boxHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    result.error = std::string("text surface could not be made: ") + SDL_GetError();
    return result;
  }

  CoverageMask fill(boxWidth, boxHeight);
  // The height is aligned against the whole box and the inset added afterwards, so layout.height
  // has to count the inset above and below the lines.
  const int blockTop = AlignY(style, boxHeight, layout.height) + layout.inset;
  const int innerWidth = boxWidth - 2 * layout.inset;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const TextLine& line = layout.lines[i];
    const int top = blockTop + static_cast<int>(i) * layout.lineAdvance;
    // Line widths exclude the inset, so they are aligned in the inner width and then moved in. A
    // centred 200-pixel line in a 300-pixel box with inset 3 starts at (294 - 200) / 2 + 3 = 50.
    const int left = AlignX(style, innerWidth, line.width) + layout.inset;
    // The decoded string is a temporary that lives until DrawLine returns, which keeps the view
    // passed to it valid.
    DrawLine(DecodeUtf8(line.utf8).codePoints, left, top + layout.metrics.ascent, layout.pixelSize,
             fonts, fill);
  }

  if (layout.inset > 0) {
    const CoverageMask outline = fill.Grown(layout.inset);
    WritePixels(fill, &outline, PixelPalette(style.color, style.outlineColor), *surface);
  } else {
    // Without an outline the clear pixels take the fill's colour, for clean filtered edges.
    Color none = style.color;
    none.a = 0;
    WritePixels(fill, nullptr, PixelPalette(style.color, none), *surface);
  }
  result.surface = std::move(surface);
  return result;
}

RenderedText RenderTextBox(std::string_view utf8, const TextStyle& style, float pixelScale,
                           int boxWidth, int boxHeight, const FontLibrary& fonts) {
  return RenderText(LayoutText(utf8, style, pixelScale, boxWidth, fonts), style, boxWidth,
                    boxHeight, fonts);
}

Vec2 MeasureText(std::string_view utf8, const TextStyle& style, float maxWidth, float pixelScale,
                 const FontLibrary& fonts) {
  // Written as a negation so that NaN is turned away along with zero and negative scales, before
  // the divisions below.
  if (!(pixelScale > 0)) return {};
  // A result of 0 stands for no width limit. Otherwise canvas units become pixels, as in 250 × 1.5
  // = 375, and the layout's size is divided back afterwards.
  const int maxPixels = maxWidth > 0 ? static_cast<int>(std::lround(maxWidth * pixelScale)) : 0;
  const TextLayout layout = LayoutText(utf8, style, pixelScale, maxPixels, fonts);
  return {static_cast<float>(layout.width) / pixelScale,
          static_cast<float>(layout.height) / pixelScale};
}

}  // namespace engine
