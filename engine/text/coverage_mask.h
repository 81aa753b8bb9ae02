#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

// How much of each pixel of a box glyphs cover, 0 to 255.
class CoverageMask {
 public:
  CoverageMask(int width, int height)
      : width_(width), height_(height), values_(static_cast<std::size_t>(width) * height) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint8_t At(int x, int y) const { return values_[Index(x, y)]; }
  // Every pixel outside this rectangle is 0; text rarely fills its box, so work stays inside it.
  const SDL_Rect& Bounds() const { return bounds_; }

  // Takes the alpha of an ARGB8888 surface placed with its top left at (x, y); parts outside the
  // box are dropped. Overlapping glyphs keep the larger coverage rather than adding up, so the
  // touching edges of neighbouring runs do not darken.
  void Add(const SDL_Surface& argb, int x, int y);

  // The mask grown by a disc of the radius: the shape of an outline drawn around the glyphs.
  CoverageMask Grown(int radius) const;

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
  void Include(int left, int top, int right, int bottom);

  int width_;
  int height_;
  std::vector<std::uint8_t> values_;
  SDL_Rect bounds_{0, 0, 0, 0};
};

}  // namespace engine
