#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/vec.h"

namespace engine {

// A picture among the assets (WebP, packed pixels or PNG, see picture_file.h). Pictures are drawn
// at twice their size on the canvas, so the native size (canvas units) is half the file's pixel
// size. A screen that draws no more than the canvas size gets the copy at the canvas size beside
// the file ("<name>@1x.webp", "<name>@1x.pixels"), or where there is none (the garden's plant
// paintings, see assets/CMakeLists.txt) the pixels halved once decoded, only the half kept.
// The pixels are decoded only when the sprite is first drawn: listing a folder of sprites reads
// just their headers.
class Sprite {
 public:
  Sprite(std::string name, std::filesystem::path file, int pixelWidth, int pixelHeight,
         bool opaque = false);
  ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  const std::string& Name() const { return name_; }
  const std::filesystem::path& File() const { return file_; }
  Vec2 NativeSize() const { return {pixelWidth_ / kPixelsPerUnit, pixelHeight_ / kPixelsPerUnit}; }
  int PixelWidth() const { return pixelWidth_; }
  int PixelHeight() const { return pixelHeight_; }
  // Known to have no transparent pixel, so it may be copied rather than blended. Known from a
  // packed file's header, and for a PNG once it is decoded.
  bool Opaque() const { return opaque_; }

  // The decoded pixels (ARGB8888) at twice the native size, or nullptr when the file cannot be
  // decoded (logged once).
  SDL_Surface* Pixels() const;
  // The pixels best for drawing at `scale` screen pixels per canvas unit: at half the file's size
  // when that is enough (the copy beside the file, or the full pixels halved), else the full ones.
  SDL_Surface* PixelsFor(float scale) const;
  // The file PixelsFor(scale) decodes.
  std::filesystem::path FileFor(float scale) const;
  // Frees the decoded pixels once they are in the textures that draw them; asked for again,
  // they are decoded again.
  void ReleasePixels() const;

#ifdef __EMSCRIPTEN__
  // A page is downloaded before it plays: the browser's pictures are made at their canvas size
  // (scripts/web/web-assets.py), a quarter of the pixels to fetch.
  static constexpr float kPixelsPerUnit = 1;
#else
  static constexpr float kPixelsPerUnit = 2;
#endif

 private:
  std::string name_;
  std::filesystem::path file_;
  int pixelWidth_, pixelHeight_;
  mutable bool opaque_;
  struct Decoded {
    SDL_Surface* surface = nullptr;
    bool failed = false;
  };
  SDL_Surface* Decode(Decoded& slot, const std::filesystem::path& file) const;
  // Whether the canvas-size copy is there, asked of the disk once: the assets do not change
  // while the game runs, and a sprite is drawn afresh after each release of its pixels.
  bool HasCanvasCopy() const;

  mutable Decoded full_, small_;
  mutable std::optional<bool> hasCanvasCopy_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

// Sprites by resource path, shared by everyone who asks for the same one.
class SpriteLibrary {
 public:
  // "Images/Scenes/Title/TitleBackdrop" → that picture (packed rather than PNG when there are
  // both); nullptr when there is none.
  static SpritePtr Load(const std::string& resourcePath);
  // Every picture directly under the resource path, by name without extension (the canvas-size
  // copies are not sprites of their own). The folder is listed once; Forget lists it again.
  static std::map<std::string, SpritePtr> LoadFolder(const std::string& resourcePath);
  static void Forget();
};

}  // namespace engine
