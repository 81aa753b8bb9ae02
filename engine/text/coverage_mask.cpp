/*
 * Gathers glyph alpha into one byte per pixel and can thicken the result for outlines. Both
 * operations combine values by maximum, and both keep the bounds around whatever was written,
 * which lets growing skip the empty rest of the box.
 */
#include "engine/text/coverage_mask.h"

#include <algorithm>

namespace engine {

// Edges are half open, and a width of 0 means nothing is included yet. Bounds {2, 3, 4, 5} joined
// with 0, 4, 3, 6 become {0, 3, 6, 5}.
void CoverageMask::Include(int left, int top, int right, int bottom) {
  if (left >= right || top >= bottom) return;
  if (bounds_.w > 0) {
    left = std::min(left, bounds_.x);
    top = std::min(top, bounds_.y);
    right = std::max(right, bounds_.x + bounds_.w);
    bottom = std::max(bottom, bounds_.y + bounds_.h);
  }
  bounds_ = {left, top, right - left, bottom - top};
}

void CoverageMask::Add(const SDL_Surface& argb, int x, int y) {
  // The clip is in surface coordinates: at x = -3 the first three columns are skipped, and at x =
  // 95 in a 100 wide box only five remain.
  const int left = std::max(0, -x);
  const int top = std::max(0, -y);
  const int right = std::min(argb.w, width_ - x);
  const int bottom = std::min(argb.h, height_ - y);
  for (int row = top; row < bottom; ++row) {
    // Pitch counts bytes, so the row offset is applied before the cast to pixels.
    const auto* pixels = reinterpret_cast<const Uint32*>(
        static_cast<const Uint8*>(argb.pixels) + static_cast<std::ptrdiff_t>(row) * argb.pitch);
    std::uint8_t* values = values_.data() + Index(0, y + row);
    for (int column = left; column < right; ++column) {
      std::uint8_t& value = values[x + column];
      value = std::max(value, static_cast<std::uint8_t>(pixels[column] >> 24));
    }
  }
  Include(x + left, y + top, x + right, y + bottom);
}

CoverageMask CoverageMask::Grown(int radius) const {
  CoverageMask grown(width_, height_);
  if (bounds_.w == 0) return grown;
  const int reach = radius * radius + radius;  // a little past r² rounds the disc's edge
  const int left = bounds_.x, top = bounds_.y;
  const int right = left + bounds_.w, bottom = top + bounds_.h;
  // Lays a shifted copy over the target for each offset in the disc. Radius 2 has a reach of 6, so
  // (2, 1) at 5 counts and (2, 2) at 8 does not.
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      if (dx * dx + dy * dy > reach) continue;
      // Limits the source so that x + dx stays inside the box.
      const int fromX = std::max(left, -dx), toX = std::min(right, width_ - dx);
      const int fromY = std::max(top, -dy), toY = std::min(bottom, height_ - dy);
      for (int y = fromY; y < toY; ++y) {
        const std::uint8_t* source = values_.data() + Index(0, y);
        std::uint8_t* target = grown.values_.data() + Index(0, y + dy);
        for (int x = fromX; x < toX; ++x) target[x + dx] = std::max(target[x + dx], source[x]);
      }
    }
  }
  grown.Include(std::max(0, left - radius), std::max(0, top - radius),
                std::min(width_, right + radius), std::min(height_, bottom + radius));
  return grown;
}

}  // namespace engine
