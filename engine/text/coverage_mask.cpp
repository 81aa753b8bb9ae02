#include "engine/text/coverage_mask.h"

#include <algorithm>

namespace engine {

void CoverageMask::Add(const SDL_Surface& argb, int x, int y) {
  const int left = std::max(0, -x);
  const int top = std::max(0, -y);
  const int right = std::min(argb.w, width_ - x);
  const int bottom = std::min(argb.h, height_ - y);
  for (int row = top; row < bottom; ++row) {
    const auto* pixels = reinterpret_cast<const Uint32*>(
        static_cast<const Uint8*>(argb.pixels) + static_cast<std::ptrdiff_t>(row) * argb.pitch);
    for (int column = left; column < right; ++column) {
      const auto alpha = static_cast<std::uint8_t>(pixels[column] >> 24);
      std::uint8_t& value = values_[Index(x + column, y + row)];
      value = std::max(value, alpha);
    }
  }
}

CoverageMask CoverageMask::Grown(int radius) const {
  CoverageMask grown(width_, height_);
  const int reach = radius * radius + radius;  // a little past r² rounds the disc's edge
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      if (dx * dx + dy * dy > reach) continue;
      for (int y = std::max(0, -dy); y < std::min(height_, height_ - dy); ++y) {
        for (int x = std::max(0, -dx); x < std::min(width_, width_ - dx); ++x) {
          std::uint8_t& value = grown.values_[Index(x + dx, y + dy)];
          value = std::max(value, values_[Index(x, y)]);
        }
      }
    }
  }
  return grown;
}

}  // namespace engine
