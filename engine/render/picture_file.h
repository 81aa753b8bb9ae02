#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Pictures among the assets are WebP files: the build makes one of every picture, lossless for
// the interface art and lossy for the backdrops, which decode through SDL_image. A WebP's size
// and whether it has any transparency are read from its first chunk.
inline constexpr std::string_view kPictureExtension = ".webp";

// PNG files and packed pixels are read as well. Packed pixels are the pixels as they are drawn
// (ARGB, 8 bits a channel, rows from the top, bytes in the order B, G, R, A) compressed as one LZ4
// block behind a 16-byte header:
//
//   "MPX1" | width | height | flags        (unsigned 32-bit little-endian; flag 1: no pixel is
//                                           even partly transparent)
inline constexpr std::string_view kPackedPictureExtension = ".pixels";

struct PictureHeader {
  int width = 0;
  int height = 0;
  bool opaque = false;  // known to have no transparent pixel
};

// The size of a WebP, PNG or packed picture from its first bytes, without decoding it; nothing when
// the file is neither or cannot be read.
std::optional<PictureHeader> ReadPictureHeader(const std::filesystem::path& file);

// The pixels as ARGB8888, owned by the caller; nullptr with `error` set when the file cannot be
// read or is damaged. `opaque` tells whether every pixel is known to be opaque.
SDL_Surface* DecodePicture(const std::filesystem::path& file, bool& opaque, std::string& error);

// The picture at half its size each way (an odd side rounds up), for screens that draw no more
// than the canvas size while the build ships twice that. Each pixel is the average of the 2 x 2 it
// covers weighted by their opacity, so the colour hidden under transparent pixels (black, as the
// renderer leaves it) cannot darken the edges. Any 32-bit format in, ARGB8888 out, owned by the
// caller; nullptr when there is no memory for it.
SDL_Surface* HalvePicture(SDL_Surface* pixels);

// Writes `pixels` (any format SDL converts from) as packed pixels; the error on failure.
std::optional<std::string> WritePackedPicture(SDL_Surface* pixels,
                                              const std::filesystem::path& file);

}  // namespace engine
