// Packs the pictures the build rendered as PNG into the engine's packed pixels, which a cold start
// decodes several times faster (see engine/render/picture_file.h).
//
//   mirumoa_pack_pictures IN.png OUT.pixels [IN.png OUT.pixels ...]
#include <iostream>

#include "engine/render/picture_file.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc % 2 != 1) {
    std::cerr << "usage: mirumoa_pack_pictures IN.png OUT.pixels [IN.png OUT.pixels ...]\n";
    return 2;
  }
  for (int i = 1; i + 1 < argc; i += 2) {
    bool opaque = false;
    std::string error;
    SDL_Surface* pixels = engine::DecodePicture(argv[i], opaque, error);
    if (!pixels) {
      std::cerr << "mirumoa_pack_pictures: " << argv[i] << ": " << error << "\n";
      return 1;
    }
    std::optional<std::string> failed = engine::WritePackedPicture(pixels, argv[i + 1]);
    SDL_FreeSurface(pixels);
    if (failed) {
      std::cerr << "mirumoa_pack_pictures: " << *failed << "\n";
      return 1;
    }
  }
  return 0;
}
