#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/math/vec.h"

namespace engine {

// A picture among the assets. Pictures are drawn at twice their size on the canvas, so the
// native size (canvas units) is half the file's pixel size. The pixels are decoded only when the
// sprite is first drawn: listing a folder of sprites reads just their headers.
class Sprite {
 public:
  Sprite(std::string name, std::filesystem::path file, int pixelWidth, int pixelHeight);
  ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  const std::string& Name() const { return name_; }
  const std::filesystem::path& File() const { return file_; }
  Vec2 NativeSize() const { return {pixelWidth_ / kPixelsPerUnit, pixelHeight_ / kPixelsPerUnit}; }
  int PixelWidth() const { return pixelWidth_; }
  int PixelHeight() const { return pixelHeight_; }

  // The decoded pixels (ARGB8888), or nullptr when the file cannot be decoded (logged once).
  SDL_Surface* Pixels() const;

  static constexpr float kPixelsPerUnit = 2;

 private:
  std::string name_;
  std::filesystem::path file_;
  int pixelWidth_, pixelHeight_;
  mutable SDL_Surface* pixels_ = nullptr;
  mutable bool decodeFailed_ = false;
};

using SpritePtr = std::shared_ptr<const Sprite>;

// Sprites by resource path, shared by everyone who asks for the same one.
class SpriteLibrary {
 public:
  // "Images/Scenes/Title/TitleBackdrop" → that PNG; nullptr when there is none.
  static SpritePtr Load(const std::string& resourcePath);
  // Every PNG directly under the resource path, by name without extension.
  static std::map<std::string, SpritePtr> LoadFolder(const std::string& resourcePath);
  static void Forget();
};

}  // namespace engine
