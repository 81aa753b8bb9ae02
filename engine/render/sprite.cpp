/*
 * Finds pictures among the assets, shares one Sprite per resource path and decodes its pixels only
 * when a drawer asks. Load and LoadFolder both go through FromFile, which reads just the header
 * and fills a process-wide cache. Pixels and PixelsFor then fill the sprite's two slots, full and
 * half size. ReleasePixels empties the slots but keeps their failure marks, so a released picture
 * is decoded again while a broken one is not retried.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <optional>

#include "engine/device/asset_path.h"
#include "engine/device/log.h"
#include "engine/render/picture_file.h"
#include "engine/render/picture_prefetch.h"

namespace engine {
namespace {

// Every kind, the one the build makes first.
constexpr std::string_view kExtensions[] = {kPictureExtension, kPackedPictureExtension, ".png"};

// The lower the better: the index in kExtensions, so ".png" gives 2 and an unlisted extension 3,
// behind them all.
int Preference(const std::filesystem::path& file) {
  return int(std::ranges::find(kExtensions, file.extension().string()) - std::begin(kExtensions));
}

bool IsPicture(const std::filesystem::path& file) {
  return std::ranges::find(kExtensions, file.extension().string()) != std::end(kExtensions);
}

// Half the file's pixels are enough up to half its pixels a canvas unit: the canvas size on the
// desktop, whose files hold twice that.
bool WantsCanvasSize(float scale) {
  // The small margin keeps a scale that rounding left just above the limit on the half-size side.
  // With kPixelsPerUnit at 2 the limit is 1.001: scale 1 takes the half size, 1.5 the full one.
  return scale <= Sprite::kPixelsPerUnit / 2 + 1e-3f;
}

std::filesystem::path CanvasSizeFile(const std::filesystem::path& file) {
  std::filesystem::path small = file;
  small.replace_filename(file.stem().string() + "@1x" + file.extension().string());
  return small;
}

std::map<std::string, SpritePtr>& Cache() {
  static std::map<std::string, SpritePtr> cache;
  return cache;
}

// Folders as listed, by resource path.
std::map<std::string, std::map<std::string, SpritePtr>>& Folders() {
  static std::map<std::string, std::map<std::string, SpritePtr>> folders;
  return folders;
}

SpritePtr FromFile(const std::string& resourcePath, const std::filesystem::path& file) {
  auto& cache = Cache();
  // The key is the resource path, not the file, so the first file found for a path stays its
  // sprite until Forget.
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  std::optional<PictureHeader> header = ReadPictureHeader(file);
  if (!header) {
    // A failure is not cached: another Load of this path reads the header and warns again.
    LogWarning("not a picture: " + file.string());
    return nullptr;
  }
  auto sprite = std::make_shared<const Sprite>(file.stem().string(), file, header->width,
                                               header->height, header->opaque);
  cache[resourcePath] = sprite;
  return sprite;
}

}  // namespace

Sprite::Sprite(std::string name, std::filesystem::path file, int pixelWidth, int pixelHeight,
               bool opaque)
    : name_(std::move(name)),
      file_(std::move(file)),
      pixelWidth_(pixelWidth),
      pixelHeight_(pixelHeight),
      opaque_(opaque) {}

Sprite::~Sprite() {
  if (full_.surface) SDL_FreeSurface(full_.surface);
  if (small_.surface) SDL_FreeSurface(small_.surface);
}

SDL_Surface* Sprite::Decode(Decoded& slot, const std::filesystem::path& file) const {
  // A failed slot returns nullptr here, which is what keeps the warning below to one per slot.
  if (slot.surface || slot.failed) return slot.surface;
  bool opaque = false;
  std::string error;
  slot.surface = PicturePrefetch::Decode(file, opaque, error);
  if (!slot.surface) {
    slot.failed = true;
    LogWarning("cannot decode picture " + file.string() + ": " + error);
  } else if (opaque) {
    // Only ever raised, so what the header already promised is not lost when a decode reports
    // otherwise.
    opaque_ = true;
  }
  return slot.surface;
}

SDL_Surface* Sprite::Pixels() const {
  return Decode(full_, file_);
}

SDL_Surface* Sprite::PixelsFor(float scale) const {
  if (!WantsCanvasSize(scale)) return Pixels();
  if (small_.surface) return small_.surface;
  if (!small_.failed) {
    // Most pictures come with a copy of half the size; the others are halved once decoded, and
    // the full pixels not kept.
    if (HasCanvasCopy()) {
      // If the copy cannot be decoded, Decode marks small_ as failed and control falls through to
      // the full pixels, now and on later calls.
      if (SDL_Surface* pixels = Decode(small_, CanvasSizeFile(file_))) return pixels;
    } else if (SDL_Surface* full = Pixels()) {
      small_.surface = HalvePicture(full);
      if (small_.surface) {
        // A pointer got earlier from Pixels() must not be used past this point. A later call at a
        // larger scale decodes the file again.
        PicturePrefetch::Free(full_.surface);
        full_.surface = nullptr;
        return small_.surface;
      }
      small_.failed = true;
    }
  }
  return Pixels();
}

std::filesystem::path Sprite::FileFor(float scale) const {
  // Follows the choices of PixelsFor. Where there is no copy the answer is the full file, since
  // the halving starts from its pixels.
  if (WantsCanvasSize(scale) && !small_.failed && HasCanvasCopy()) return CanvasSizeFile(file_);
  return file_;
}

bool Sprite::HasCanvasCopy() const {
  if (!hasCanvasCopy_) {
    std::error_code error;
    // The error_code overload makes an unreadable path count as no copy instead of throwing.
    hasCanvasCopy_ = std::filesystem::is_regular_file(CanvasSizeFile(file_), error);
  }
  return *hasCanvasCopy_;
}

void Sprite::ReleasePixels() const {
  for (Decoded* slot : {&full_, &small_}) {
    // Surfaces handed out before this call are no longer usable. The failed marks stay as they
    // are.
    PicturePrefetch::Free(slot->surface);
    slot->surface = nullptr;
  }
}

SpritePtr SpriteLibrary::Load(const std::string& resourcePath) {
  auto& cache = Cache();
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  std::optional<std::filesystem::path> file =
      ResolveAsset(resourcePath, {kExtensions[0], kExtensions[1], kExtensions[2]});
  if (!file) return nullptr;
  return FromFile(resourcePath, *file);
}

std::map<std::string, SpritePtr> SpriteLibrary::LoadFolder(const std::string& resourcePath) {
  // The assets do not change while the game runs: a folder is listed once, however many list
  // rows ask for it.
  auto& folders = Folders();
  if (auto it = folders.find(resourcePath); it != folders.end()) return it->second;
  // The entry is made before the folder is looked up, so a missing folder is remembered as empty
  // too.
  std::map<std::string, SpritePtr>& sprites = folders[resourcePath];
  std::optional<std::filesystem::path> folder = ResolveAssetFolder(resourcePath);
  if (!folder) return sprites;
  // One file a name, of the kind preferred where there are several.
  std::map<std::string, std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(*folder, error)) {
    if (!IsPicture(entry.path())) continue;
    std::string name = entry.path().stem().string();
    if (name.ends_with("@1x")) continue;
    auto [it, added] = files.emplace(name, entry.path());
    // Directory order is unspecified, so the kinds are compared whichever comes first: a ".png"
    // (2) already listed gives way to a kPictureExtension file (0).
    if (!added && Preference(entry.path()) < Preference(it->second)) it->second = entry.path();
  }
  // Keyed as folder, slash and name, so Load of that same path returns the same sprite. Files
  // whose header cannot be read are left out.
  for (const auto& [name, file] : files)
    if (SpritePtr sprite = FromFile(resourcePath + "/" + name, file)) sprites[name] = sprite;
  return sprites;
}

// Sprites still held elsewhere live on through their shared pointers, but a later Load of the same
// path makes a new, separate one.
void SpriteLibrary::Forget() {
  Cache().clear();
  Folders().clear();
}

}  // namespace engine
