#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/vec.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_style.h"

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A drawn text: an ARGB8888 surface with straight (not premultiplied) alpha, ready for
// SDL_BLENDMODE_BLEND; or, when nothing could be drawn, no surface and the reason in `error`.
// Fully transparent pixels carry the colour of the outermost layer so that filtering a scaled
// texture does not darken the edges.
struct RenderedText {
  SurfacePtr surface;
  std::string error;
  explicit operator bool() const { return surface != nullptr; }
};

// Draws a laid-out text line by line into a box of boxWidth × boxHeight pixels, aligned inside it
// as the style says. Text that overflows the box is clipped at its edges. The same input always
// gives the same pixels.
RenderedText RenderText(const TextLayout& layout, const TextStyle& style, int boxWidth,
                        int boxHeight, const FontLibrary& fonts = FontLibrary::Default());

// Lays the text out for the box width (when the style wraps) and draws it. The style's size is in
// canvas units and pixelScale turns canvas units into pixels, so text stays sharp at the
// window's resolution.
RenderedText RenderTextBox(std::string_view utf8, const TextStyle& style, float pixelScale,
                           int boxWidth, int boxHeight,
                           const FontLibrary& fonts = FontLibrary::Default());

// The size in canvas units a text wants, for labels that fit their content: its widest line and
// all its lines, wrapped at maxWidth canvas units when that is above 0 and the style wraps.
// Measured at pixelScale; a box of std::lround(size × pixelScale) pixels holds it exactly.
Vec2 MeasureText(std::string_view utf8, const TextStyle& style, float maxWidth = 0,
                 float pixelScale = 1, const FontLibrary& fonts = FontLibrary::Default());

}  // namespace engine
