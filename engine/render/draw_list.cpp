/*
 * Compares two recorded frames, works out which rectangles differ and issues commands again inside
 * those rectangles alone. SetBounds must have run on a command before Damage or Replay sees it,
 * since both rely on its bounds. Damage pairs the frames' commands by index and returns merged
 * rectangles; Redraw takes each one, looks back from the end of the list for a command that covers
 * it, and hands that command and the later ones to Replay. On a software target Replay sends
 * blended fills through FillPixels to BlendFill, which writes the surface's memory itself.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {
namespace {

bool Same(const SDL_FRect& a, const SDL_FRect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool Same(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool Same(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
bool Same(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y &&
         a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y && Same(a.color, b.color);
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

long long Area(const SDL_Rect& r) {
  return (long long)r.w * r.h;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Drawn at another size than its source's, in the whole pixels a software renderer takes.
bool Stretched(const DrawCommand& c) {
  return c.kind == DrawCommand::Kind::kCopy && (c.source.w != static_cast<int>(c.destination.w) ||
                                                c.source.h != static_cast<int>(c.destination.h));
}

}  // namespace

// Bounds are left out, as SetBounds derives them from values that are compared here. Floats must
// match exactly, so a shift by a fraction of a pixel makes two commands differ.
bool DrawCommand::operator==(const DrawCommand& o) const {
  if (kind != o.kind || texture != o.texture || textureVersion != o.textureVersion ||
      flip != o.flip || blend != o.blend || vertexCount != o.vertexCount ||
      clip.has_value() != o.clip.has_value() || !Same(color, o.color))
    return false;
  if (clip && !Same(*clip, *o.clip)) return false;
  if (kind == Kind::kGeometry) {
    for (int i = 0; i < vertexCount; ++i)
      if (!Same(vertices[i], o.vertices[i])) return false;
    return true;
  }
  return Same(destination, o.destination) && (kind == Kind::kFill || Same(source, o.source));
}

void SetBounds(DrawCommand& c) {
  float x0, y0, x1, y1;
  if (c.kind == DrawCommand::Kind::kGeometry) {
    x0 = x1 = c.vertices[0].position.x;
    y0 = y1 = c.vertices[0].position.y;
    for (int i = 1; i < c.vertexCount; ++i) {
      x0 = std::min(x0, c.vertices[i].position.x);
      x1 = std::max(x1, c.vertices[i].position.x);
      y0 = std::min(y0, c.vertices[i].position.y);
      y1 = std::max(y1, c.vertices[i].position.y);
    }
  } else {
    x0 = c.destination.x;
    y0 = c.destination.y;
    x1 = c.destination.x + c.destination.w;
    y1 = c.destination.y + c.destination.h;
  }
  // Floor and ceil round outwards before the extra pixel is added. A destination at x 33.5 and 8
  // wide ends at 41.5: left is 32, the right edge 43 and the width 11.
  const int left = int(std::floor(x0)) - 1, top = int(std::floor(y0)) - 1;
  c.bounds = {left, top, int(std::ceil(x1)) + 1 - left, int(std::ceil(y1)) + 1 - top};
  // A clip that misses the command leaves an empty rectangle, which intersects nothing, so Damage
  // and Replay both pass over it.
  if (c.clip && !SDL_IntersectRect(&c.bounds, &*c.clip, &c.bounds)) c.bounds = {0, 0, 0, 0};
}

void Replay(SDL_Renderer* renderer, const DrawCommand& c, const SDL_Rect& area,
            SDL_Surface* softwareTarget) {
  SDL_Rect clip = area;
  if (c.clip && !SDL_IntersectRect(&clip, &*c.clip, &clip)) return;
  if (!SDL_HasIntersection(&clip, &c.bounds)) return;
  // BlendFill bypasses the renderer's clip, so the pixels are cut to the command's clip in
  // FillPixels and to the area here. The branch returns even when no pixel is left, so the
  // renderer does not fill as well.
  if (c.kind == DrawCommand::Kind::kFill && softwareTarget && c.blend == SDL_BLENDMODE_BLEND) {
    SDL_Rect pixels;
    if (FillPixels(c.destination, {softwareTarget->w, softwareTarget->h}, c.clip, pixels) &&
        SDL_IntersectRect(&pixels, &area, &pixels)) {
      // What the renderer has queued must reach the pixels first.
      SDL_RenderFlush(renderer);
      BlendFill(softwareTarget, pixels, c.color);
    }
    return;
  }
  SDL_RenderSetClipRect(renderer, &clip);
  switch (c.kind) {
    case DrawCommand::Kind::kFill:
      SDL_SetRenderDrawBlendMode(renderer, c.blend);
      SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
      SDL_RenderFillRectF(renderer, &c.destination);
      return;
    case DrawCommand::Kind::kCopy:
    case DrawCommand::Kind::kGeometry:
      if (!c.texture) SDL_SetRenderDrawBlendMode(renderer, c.blend);
      // Colour, alpha and blend mode are state of the texture, which other commands may share, so
      // they are set again before every draw.
      if (c.texture) {
        SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(c.texture, c.color.a);
        SDL_SetTextureBlendMode(c.texture, c.blend);
      }
      break;
  }
  if (c.kind == DrawCommand::Kind::kCopy) {
    if (c.flip == 0)
      SDL_RenderCopyF(renderer, c.texture, &c.source, &c.destination);
    else
      SDL_RenderCopyExF(renderer, c.texture, &c.source, &c.destination, 0, nullptr,
                        static_cast<SDL_RendererFlip>(c.flip));
    return;
  }
  static const int kTwoTriangles[6] = {0, 1, 2, 2, 1, 3};
  static const int kFan[12] = {0, 1, 4, 1, 3, 4, 3, 2, 4, 2, 0, 4};
  // Any count other than 4 is drawn as the fan about vertex 4, so geometry must hold either 4 or 5
  // vertices.
  if (c.vertexCount == 4)
    SDL_RenderGeometry(renderer, c.texture, c.vertices.data(), 4, kTwoTriangles, 6);
  else
    SDL_RenderGeometry(renderer, c.texture, c.vertices.data(), 5, kFan, 12);
}

bool Hides(const DrawCommand& c, const SDL_Rect& area) {
  if (c.kind == DrawCommand::Kind::kGeometry || c.blend != SDL_BLENDMODE_NONE) return false;
  if (area.w <= 0 || area.h <= 0) return false;
  // Only the pixels a whole pixel inside the rectangle's edges, however a rasteriser rounds them.
  const SDL_FRect& d = c.destination;
  // Rounding goes inwards, opposite to SetBounds: claiming too much would leave stale pixels,
  // claiming too little only costs extra drawing. A fill from 0 to 200 counts for 1 to 199, so it
  // does not hide an area that starts at 0.
  const int left = int(std::ceil(d.x)) + 1, top = int(std::ceil(d.y)) + 1;
  const int right = int(std::floor(d.x + d.w)) - 1, bottom = int(std::floor(d.y + d.h)) - 1;
  if (area.x < left || area.y < top || area.x + area.w > right || area.y + area.h > bottom)
    return false;
  return !c.clip || Contains(*c.clip, area);
}

void Redraw(SDL_Renderer* renderer, const std::vector<DrawCommand>& commands,
            const std::vector<SDL_Rect>& areas, SDL_Surface* softwareTarget) {
  for (const SDL_Rect& area : areas) {
    // Ends one past the last command that hides the area, or at 0 when none does. With five
    // commands and a hiding one at index 2 it stops at 3, and drawing starts at 2.
    size_t first = commands.size();
    while (first > 0 && !Hides(commands[first - 1], area)) --first;
    if (first > 0) {
      --first;
    } else {
      // Nothing hides the area, so without this blended commands would mix with the pixels of the
      // previous frame.
      SDL_RenderSetClipRect(renderer, &area);
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderFillRect(renderer, &area);
    }
    for (size_t i = first; i < commands.size(); ++i)
      Replay(renderer, commands[i], area, softwareTarget);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

bool FillPixels(const SDL_FRect& d, SDL_Point size, const std::optional<SDL_Rect>& clip,
                SDL_Rect& pixels) {
  // The casts cut position and size separately: x 10.7 with width 20.9 gives pixels 10 to 29,
  // although the right edge lies at 31.6.
  pixels = {static_cast<int>(d.x), static_cast<int>(d.y), static_cast<int>(d.w),
            static_cast<int>(d.h)};
  const SDL_Rect whole{0, 0, size.x, size.y};
  if (!SDL_IntersectRect(&pixels, &whole, &pixels)) return false;
  return !clip || SDL_IntersectRect(&pixels, &*clip, &pixels);
}

bool CanBlendFill(const SDL_Surface* target) {
  return target && (target->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                    target->format->format == SDL_PIXELFORMAT_RGB888);
}

void BlendFill(SDL_Surface* target, SDL_Rect area, SDL_Color color) {
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
  // The weights add up to 256, so the division is a shift by 8. With alpha 128, 200 over 100 gives
  // (100 * 128 + 200 * 128) >> 8 = 150. A channel's sum is at most 255 * 256 = 65280, which still
  // fits 16 bits.
  const Uint32 a = color.a, keep = 256 - a;
  const Uint32 c = (Uint32{color.r} << 16) | (Uint32{color.g} << 8) | color.b;
  // Red and blue share one multiplication, since the eight empty bits above each take its growth;
  // green is handled apart.
  const Uint32 addRB = (c & 0xFF00FF) * a, addG = (c & 0x00FF00) * a;
  for (int y = area.y; y < area.y + area.h; ++y) {
    Uint32* row =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch) + area.x;
    int x = 0;
#ifdef __SSE2__
    // Four pixels at a time: each channel d * (256 - a) + c * a, over 256.
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep16 = _mm_set1_epi16(static_cast<short>(keep));
    // Lanes are listed from the highest down, to match a pixel's bytes in memory: blue, green,
    // red, alpha. Products above 32767 turn negative as shorts but keep their bits, and the
    // logical shift reads them as unsigned.
    const __m128i add16 =
        _mm_set_epi16(0, static_cast<short>(color.r * a), static_cast<short>(color.g * a),
                      static_cast<short>(color.b * a), 0, static_cast<short>(color.r * a),
                      static_cast<short>(color.g * a), static_cast<short>(color.b * a));
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000));
    for (; x + 4 <= area.w; x += 4) {
      __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
      __m128i lo = _mm_unpacklo_epi8(d, zero), hi = _mm_unpackhi_epi8(d, zero);
      lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(lo, keep16), add16), 8);
      hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(hi, keep16), add16), 8);
      d = _mm_or_si128(_mm_packus_epi16(lo, hi), alpha);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), d);
    }
#endif
    // Takes the pixels left over from the groups of four, or the entire row without SSE2, with the
    // same arithmetic.
    for (; x < area.w; ++x) {
      const Uint32 d = row[x];
      const Uint32 rb = (((d & 0xFF00FF) * keep + addRB) >> 8) & 0xFF00FF;
      const Uint32 g = (((d & 0x00FF00) * keep + addG) >> 8) & 0x00FF00;
      row[x] = 0xFF000000 | rb | g;
    }
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
}

std::vector<SDL_Rect> Damage(const std::vector<DrawCommand>& previous,
                             const std::vector<DrawCommand>& current, SDL_Point size) {
  const SDL_Rect whole{0, 0, size.x, size.y};
  if (previous.size() != current.size()) return {whole};
  std::vector<SDL_Rect> rects;
  auto add = [&rects, &whole](SDL_Rect r) {
    if (!SDL_IntersectRect(&r, &whole, &r)) return;
    // Overlapping rectangles become one, so no pixel is drawn twice over.
    for (bool merged = true; merged;) {
      // A union can reach rectangles already passed, so the search starts over after each merge.
      // Each merge removes a rectangle, so the loop ends, and those kept never overlap.
      merged = false;
      for (auto it = rects.begin(); it != rects.end(); ++it)
        if (SDL_HasIntersection(&*it, &r)) {
          r = Union(r, *it);
          rects.erase(it);
          merged = true;
          break;
        }
    }
    rects.push_back(r);
  };
  for (size_t i = 0; i < current.size(); ++i) {
    if (previous[i] == current[i]) continue;
    add(previous[i].bounds);
    add(current[i].bounds);
  }
  // A stretched copy is drawn again whole or not at all: a software renderer samples it from
  // where its clip starts, so a part of it drawn alone would not match the frame drawn whole.
  for (bool grown = !rects.empty(); grown;) {
    // Adding one picture's bounds can merge rectangles into one that cuts another picture, so
    // passes repeat until none is cut.
    grown = false;
    for (const DrawCommand& c : current) {
      SDL_Rect bounds;
      if (!Stretched(c) || !SDL_IntersectRect(&c.bounds, &whole, &bounds)) continue;
      const bool cut = std::any_of(rects.begin(), rects.end(), [&bounds](const SDL_Rect& r) {
        return SDL_HasIntersection(&r, &bounds) && !Contains(r, bounds);
      });
      if (cut) {
        add(bounds);
        grown = true;
      }
    }
  }
  long long area = 0;
  for (const SDL_Rect& r : rects) area += Area(r);
  // The rectangles are disjoint, so the sum is the true area covered. On 200 by 300 pixels,
  // anything above 30000 becomes one full redraw.
  if (area * 2 > Area(whole)) return {whole};
  return rects;
}

}  // namespace engine
