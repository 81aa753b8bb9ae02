#include "engine/render/sprite.h"

#include <SDL_image.h>

#include <array>
#include <fstream>
#include <optional>

#include "engine/device/asset_path.h"
#include "engine/device/log.h"

namespace engine {
namespace {

// The size from a PNG's header, without decoding it.
std::optional<std::pair<int, int>> PngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i)
    if (head[i] != kSignature[i]) return std::nullopt;
  auto be32 = [&](int at) {
    return static_cast<int>((head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) |
                            head[at + 3]);
  };
  int w = be32(16), h = be32(20);
  if (w <= 0 || h <= 0) return std::nullopt;
  return std::pair{w, h};
}

std::map<std::string, SpritePtr>& Cache() {
  static std::map<std::string, SpritePtr> cache;
  return cache;
}

// The sprites of each folder listed so far: the assets do not change while the game runs, and
// every screen and list row that makes an atlas would otherwise read the folder again.
std::map<std::string, std::map<std::string, SpritePtr>>& Folders() {
  static std::map<std::string, std::map<std::string, SpritePtr>> folders;
  return folders;
}

SpritePtr FromFile(const std::string& resourcePath, const std::filesystem::path& file) {
  auto& cache = Cache();
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  auto size = PngSize(file);
  if (!size) {
    LogWarning("not a PNG picture: " + file.string());
    return nullptr;
  }
  auto sprite =
      std::make_shared<const Sprite>(file.stem().string(), file, size->first, size->second);
  cache[resourcePath] = sprite;
  return sprite;
}

}  // namespace

Sprite::Sprite(std::string name, std::filesystem::path file, int pixelWidth, int pixelHeight)
    : name_(std::move(name)),
      file_(std::move(file)),
      pixelWidth_(pixelWidth),
      pixelHeight_(pixelHeight) {}

Sprite::~Sprite() {
  if (full_.surface) SDL_FreeSurface(full_.surface);
  if (small_.surface) SDL_FreeSurface(small_.surface);
}

SDL_Surface* Sprite::Decode(Decoded& slot, const std::filesystem::path& file) const {
  if (slot.surface || slot.failed) return slot.surface;
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (loaded) {
    slot.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
  }
  if (!slot.surface) {
    slot.failed = true;
    LogWarning("cannot decode picture " + file.string() + ": " + SDL_GetError());
  }
  return slot.surface;
}

SDL_Surface* Sprite::Pixels() const {
  return Decode(full_, file_);
}

SDL_Surface* Sprite::PixelsFor(float scale) const {
  if (scale <= 1.0f + 1e-3f && !small_.failed) {
    std::filesystem::path small = file_;
    small.replace_filename(file_.stem().string() + "@1x.png");
    std::error_code error;
    if (small_.surface || std::filesystem::is_regular_file(small, error)) {
      if (SDL_Surface* pixels = Decode(small_, small)) return pixels;
    } else {
      small_.failed = true;  // there is no copy; look no more
    }
  }
  return Pixels();
}

SpritePtr SpriteLibrary::Load(const std::string& resourcePath) {
  auto& cache = Cache();
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  std::optional<std::filesystem::path> file = ResolveAsset(resourcePath, {".png"});
  if (!file) return nullptr;
  return FromFile(resourcePath, *file);
}

std::map<std::string, SpritePtr> SpriteLibrary::LoadFolder(const std::string& resourcePath) {
  if (auto known = Folders().find(resourcePath); known != Folders().end()) return known->second;
  std::map<std::string, SpritePtr> sprites;
  std::optional<std::filesystem::path> folder = ResolveAssetFolder(resourcePath);
  if (!folder) return sprites;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(*folder, error)) {
    if (entry.path().extension() != ".png") continue;
    std::string name = entry.path().stem().string();
    if (name.ends_with("@1x")) continue;
    if (SpritePtr sprite = FromFile(resourcePath + "/" + name, entry.path()))
      sprites[name] = sprite;
  }
  Folders()[resourcePath] = sprites;
  return sprites;
}

void SpriteLibrary::Forget() {
  Cache().clear();
  Folders().clear();
}

}  // namespace engine
