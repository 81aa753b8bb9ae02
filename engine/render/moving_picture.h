#pragma once

#include <SDL.h>

#include <cstdint>

#include "engine/render/graphic.h"

namespace engine {

// A graphic whose pixels change from frame to frame (a video), drawn stretched over its
// rectangle and tinted by its colour.
class MovingPicture : public Graphic {
 public:
  // The pixels to show now (ARGB8888), or null while there are none.
  virtual SDL_Surface* CurrentPixels() const = 0;
  // Changes whenever the pixels do, so the renderer uploads them only then.
  virtual uint64_t PixelsVersion() const = 0;
};

}  // namespace engine
