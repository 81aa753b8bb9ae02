/*
 * Draws a world's canvases through SDL by walking their objects, parents before children, and
 * turning each enabled picture, label, clip or quad list into textured or plain quads. The walk
 * serves three ends: drawing at once, recording commands so that only what changed since the last
 * frame is redrawn, and preparing textures within a time limit without drawing. All three share
 * the current clip and the texture caches, which are filled on first use, stamped with the frame
 * count and emptied by age or by a memory budget. DrawQuad is where the ways part, so new kinds of
 * drawing should pass through it.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/device/log.h"
#include "engine/render/canvas.h"
#include "engine/render/moving_picture.h"
#include "engine/render/quad_source.h"
#include "engine/render/rect_mask.h"
#include "engine/render/screen_space.h"
#include "engine/scene/world.h"
#include "engine/text/text_renderer.h"

namespace engine {
namespace {

// Values outside 0 to 1 are clamped first, then rounded to the nearest step: 0.5 gives 127.5,
// which becomes 128.
Uint8 Channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

// Red goes in the top byte and alpha in the lowest, so opaque red is 0xFF0000FF. This packing
// serves the cache keys and is not the surfaces' ARGB pixel order.
uint32_t Rgb(Color c) {
  return (uint32_t{Channel(c.r)} << 24) | (uint32_t{Channel(c.g)} << 16) |
         (uint32_t{Channel(c.b)} << 8) | Channel(c.a);
}

// True when x and y do not mix, so a rectangle stays an upright rectangle. Mirroring passes, as it
// only changes the sign of a or d; a quarter turn does not.
bool AxisAligned(const Affine& m) {
  return std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f;
}

// Whether every pixel of the area is fully opaque, so that it can be copied without blending.
bool Opaque(SDL_Surface* surface, SDL_Rect area) {
  // Any other format counts as not opaque, since the test below reads alpha from the top byte of a
  // 32-bit pixel. A wrong "no" only costs a blend, while a wrong "yes" would draw transparent
  // parts solid.
  if (!surface || surface->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  if (area.w <= 0 || area.h <= 0) return false;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
  bool opaque = true;
  for (int y = area.y; opaque && y < area.y + area.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                      y * surface->pitch);
    for (int x = area.x; x < area.x + area.w; ++x)
      if ((row[x] >> 24) != 0xFF) {
        opaque = false;
        break;
      }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return opaque;
}

// Multiplies the colour channels of every pixel by the tint's.
void Tint(SDL_Surface* surface, Color tint) {
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  const Uint32 r = Channel(tint.r), g = Channel(tint.g), b = Channel(tint.b);
  for (int y = 0; y < surface->h; ++y) {
    auto* row =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      const Uint32 p = row[x];
      // Alpha stays as it was, so tinting cannot change whether a pixel is opaque. The division
      // rounds down: a channel of 200 under a tint of 128 becomes 200 * 128 / 255 = 100.
      row[x] = (p & 0xFF000000) | ((((p >> 16) & 0xFF) * r / 255) << 16) |
               ((((p >> 8) & 0xFF) * g / 255) << 8) | ((p & 0xFF) * b / 255);
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

// How many frames drawn without a cached text or frame keep it.
constexpr uint64_t kKeepUnusedFrames = 600;

}  // namespace

// Keeping the frame in a texture needs render targets; where the SDL renderer has none, each frame
// is drawn whole instead.
Renderer::Renderer(SDL_Renderer* renderer, Frames frames, SDL_Surface* softwareTarget)
    : renderer_(renderer),
      softwareTarget_(softwareTarget),
      frames_(frames == Frames::kKeptInTexture && !SDL_RenderTargetSupported(renderer)
                  ? Frames::kWhole
                  : frames) {}

// The textures belong to the SDL renderer, so that renderer must still exist when this runs.
Renderer::~Renderer() {
  ForgetTextures();
}

// Callers remove the texture from their own caches; this clears only its version, so that a new
// texture at the same address does not inherit it.
void Renderer::DestroyTexture(SDL_Texture* texture) {
  // A texture made later may come at the same address: the next frame is drawn in full.
  redrawAll_ = true;
  textureVersions_.erase(texture);
  SDL_DestroyTexture(texture);
}

void Renderer::ForgetTextures() {
  if (kept_) SDL_DestroyTexture(kept_);
  kept_ = nullptr;
  // The commands of the last frame name textures that are about to go, so they cannot be compared
  // with the next frame's.
  previous_.clear();
  redrawAll_ = true;
  textureVersions_.clear();
  for (auto& [key, texture] : spriteTextures_) SDL_DestroyTexture(texture);
  spriteTextures_.clear();
  textureBudget_.Clear();
  opaqueTextures_.clear();
  for (auto& [key, text] : textTextures_)
    if (text.texture) SDL_DestroyTexture(text.texture);
  textTextures_.clear();
  for (auto& [picture, moving] : movingTextures_)
    if (moving.texture) SDL_DestroyTexture(moving.texture);
  movingTextures_.clear();
  for (auto& [key, slices] : sliceTextures_)
    if (slices.texture) SDL_DestroyTexture(slices.texture);
  sliceTextures_.clear();
}

// Sprite textures are not aged here; they leave through the memory budget. The budget is told
// before a texture is destroyed, so it does not go on counting one that is gone.
void Renderer::ForgetUnused() {
  auto unused = [this](auto& entry) {
    // An entry last drawn in frame 100 stays through frame 699 and goes in frame 700.
    if (drawCount_ - entry.second.lastDrawn < kKeepUnusedFrames) return false;
    textureBudget_.Forget(entry.second.texture);
    if (entry.second.texture) DestroyTexture(entry.second.texture);
    return true;
  };
  std::erase_if(textTextures_, unused);
  std::erase_if(sliceTextures_, unused);
  std::erase_if(movingTextures_, unused);
}

bool Renderer::Draw(World& world, SDL_Rect viewport) {
  ++drawCount_;
  if (frames_ != Frames::kWhole) {
    DrawKept(world, viewport);
  } else {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    clip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    DrawCanvases(world, viewport);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Point size{0, 0};
    SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
    changed_.assign(1, SDL_Rect{0, 0, size.x, size.y});
  }
  // Runs after the drawing, when everything used in this frame has its new stamp and cannot be
  // taken for old.
  ForgetUnused();
  if (textureBudget_.MemoryToReturn(drawCount_)) ReturnFreedMemory();
  // By now previous_ holds the commands of the frame just drawn, so in the kept modes false means
  // that nothing was listed.
  return frames_ == Frames::kWhole || !previous_.empty();
}

// Walks the canvases as a frame would, but with preparing_ set DrawQuad returns early, so what
// remains is the filling of the caches. Returns false if time ran out; what was made by then stays
// cached, so a later call gets further.
bool Renderer::Prepare(World& world, SDL_Rect viewport, double budgetSeconds) {
  SDL_Rect clip{0, 0, 0, 0};
  const bool clipped = SDL_RenderIsClipEnabled(renderer_);
  if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
  const std::optional<SDL_Rect> outerClip = clip_;
  preparing_ = true;
  outOfTime_ = false;
  // The limit is turned into counter ticks: at 1,000,000 ticks a second, 0.004 seconds is 4,000.
  // It is checked between objects, so a single slow picture can overrun it.
  deadline_ = SDL_GetPerformanceCounter() +
              static_cast<Uint64>(budgetSeconds * double(SDL_GetPerformanceFrequency()));
  DrawCanvases(world, viewport);
  preparing_ = false;
  // The walk changes both the clip held here and SDL's own, so both are put back as the caller had
  // them.
  clip_ = outerClip;
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  // Tells the next kept frame that some pictures may still be unmade, which lets it try to put
  // them off.
  unprepared_ = outOfTime_;
  return !outOfTime_;
}

// Called just before something costly is made for a cache. True means the caller must skip its
// drawing for now. Each call overwrites the position, so it ends at the last thing put off:
// commands from there on lie above everything that was skipped.
bool Renderer::Defer() {
  if (!deferring_) return false;
  deferred_ = true;
  deferredAt_ = listed_.size();
  return true;
}

namespace {

// Whether a command listed at `from` or later hides the whole viewport.
bool CoveredFrom(const std::vector<DrawCommand>& commands, size_t from, SDL_Rect viewport) {
  for (size_t i = from; i < commands.size(); ++i) {
    const DrawCommand& c = commands[i];
    // Only an unblended rectangle can be relied on to hide what is below; geometry may be turned,
    // so its bounds would claim more than it covers.
    if (c.kind == DrawCommand::Kind::kGeometry || c.blend != SDL_BLENDMODE_NONE) continue;
    if (c.kind == DrawCommand::Kind::kCopy && c.color.a != 255) continue;
    const SDL_FRect& d = c.destination;
    // One command must cover the viewport alone; several that cover it together are not added up.
    // For a 720 by 1280 viewport, a copy 1279 high is not enough.
    if (d.x > viewport.x || d.y > viewport.y || d.x + d.w < viewport.x + viewport.w ||
        d.y + d.h < viewport.y + viewport.h)
      continue;
    // A large picture clipped to a smaller area hides only that area, so the clip must span the
    // viewport too.
    if (c.clip && (c.clip->x > viewport.x || c.clip->y > viewport.y ||
                   c.clip->x + c.clip->w < viewport.x + viewport.w ||
                   c.clip->y + c.clip->h < viewport.y + viewport.h))
      continue;
    return true;
  }
  return false;
}

}  // namespace

void Renderer::DrawCanvases(World& world, SDL_Rect viewport) {
  // Nothing of the game is drawn beyond the phone's screen: the bars of a window of another
  // shape stay black, as a finger could not reach what they would show.
  clip_ = viewport;
  SDL_RenderSetClipRect(renderer_, &viewport);
  for (Canvas* canvas : Canvas::InDrawingOrder(world)) {
    canvas->Fit();
    // The factor on the left is applied last, so the viewport's corner is added in pixels: with
    // the viewport at x 100, a canvas point at pixel 20 lands at 120.
    Affine toPixels =
        Affine{1, 0, 0, 1, float(viewport.x), float(viewport.y)} * CanvasToScreen(*canvas);
    DrawObject(canvas->gameObject(), toPixels, canvas->ScaleFactor());
  }
}

// A texture carries its tint, alpha and blend mode itself, and the next quad using it will
// overwrite them, so they are copied into the command now. The clip is set before SetBounds runs.
// Commands without a texture keep the colour and blend their maker gave them.
void Renderer::Record(DrawCommand c) {
  c.clip = clip_;
  if (c.texture) {
    SDL_GetTextureColorMod(c.texture, &c.color.r, &c.color.g, &c.color.b);
    SDL_GetTextureAlphaMod(c.texture, &c.color.a);
    SDL_GetTextureBlendMode(c.texture, &c.blend);
    if (auto it = textureVersions_.find(c.texture); it != textureVersions_.end())
      c.textureVersion = it->second;
  }
  SetBounds(c);
  listed_.push_back(c);
}

// Lists the frame's commands first, then compares them with the last frame's and redraws only the
// areas that differ. Listing draws nothing, so the list can be thrown away and made again before
// any pixel changes.
void Renderer::DrawKept(World& world, SDL_Rect viewport) {
  listed_.clear();
  clip_.reset();
  recording_ = true;
  // Putting off is allowed for one frame after an unfinished Prepare, and the flag is cleared as
  // it is read.
  deferring_ = std::exchange(unprepared_, false);
  deferred_ = false;
  DrawCanvases(world, viewport);
  deferring_ = false;
  if (deferred_) {
    // If something opaque covers all that was skipped, as at the dark end of a fade, the list is
    // right without it and the next frame may put it off again. Otherwise the list has visible
    // gaps, so it is made anew with deferring_ off, which makes every missing picture.
    if (CoveredFrom(listed_, deferredAt_, viewport)) {
      unprepared_ = true;
    } else {
      listed_.clear();
      clip_.reset();
      DrawCanvases(world, viewport);
    }
  }
  recording_ = false;
  clip_.reset();

  SDL_Point size{0, 0};
  SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  // Pixels kept at another size cannot be reused, so the texture is dropped and the frame drawn in
  // full.
  if (size.x != keptSize_.x || size.y != keptSize_.y) {
    keptSize_ = size;
    redrawAll_ = true;
    if (kept_) SDL_DestroyTexture(kept_);
    kept_ = nullptr;
  }
  // From here, kept means that the target still holds the last frame's pixels, without which
  // drawing only the changes would leave the rest undefined.
  bool kept = frames_ == Frames::kKept;
  if (frames_ == Frames::kKeptInTexture) {
    if (!kept_) {
      kept_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                std::max(size.x, 1), std::max(size.y, 1));
      redrawAll_ = true;
      // Copied pixel for pixel: the cheapest sampling gives the same pixels.
      if (kept_) SDL_SetTextureScaleMode(kept_, SDL_ScaleModeNearest);
    }
    kept = kept_ && SDL_SetRenderTarget(renderer_, kept_) == 0;
  }
  const SDL_Rect whole{0, 0, size.x, size.y};
  changed_ = redrawAll_ || !kept ? std::vector<SDL_Rect>{whole} : Damage(previous_, listed_, size);
  // The surface is written directly only when it is the target itself and has the output's size,
  // so that both use the same pixel coordinates.
  SDL_Surface* software = frames_ == Frames::kKept && CanBlendFill(softwareTarget_) &&
                                  softwareTarget_->w == size.x && softwareTarget_->h == size.y
                              ? softwareTarget_
                              : nullptr;
  Redraw(renderer_, listed_, changed_, software);
  if (frames_ == Frames::kKeptInTexture && kept) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The kept frame is complete, so it replaces the screen's pixels; blending could let older
    // ones show through.
    SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);
  }
  // Cleared only now that the redraw is done. ForgetUnused runs later in the same Draw, so a
  // texture it destroys sets the flag again for the next frame.
  redrawAll_ = !kept;
  // This frame's list becomes the one to compare with, and the old vector is reused for the next.
  previous_.swap(listed_);
}

void Renderer::DrawObject(GameObject& object, const Affine& parentToPixels, float scale) {
  if (!object.ActiveSelf() || object.IsDestroyed()) return;
  // Once time is up the flag stops every later object at once, so the walk unwinds without reading
  // the clock again.
  if (preparing_ && (outOfTime_ || SDL_GetPerformanceCounter() >= deadline_)) {
    outOfTime_ = true;
    return;
  }
  Affine m = parentToPixels * object.transform().LocalMatrix();
  // What a mask hides entirely is not drawn at all: the rows of a long list out of view cost no
  // picture decoding and no text until they scroll in. Their children may still show.
  bool hidden = false;
  if (clip_) {
    SDL_Rect bounds = MaskPixels(object, m);
    hidden = !SDL_HasIntersection(&bounds, &*clip_);
  }
  // A component is drawn as the first of these types it matches; one that matches none draws
  // nothing.
  for (auto& component : object.Components()) {
    if (!component->Enabled()) continue;
    if (auto* image = dynamic_cast<Image*>(component.get())) {
      if (!hidden) DrawImage(*image, m, scale);
    } else if (auto* label = dynamic_cast<Label*>(component.get())) {
      if (!hidden) DrawLabel(*label, m);
    } else if (auto* moving = dynamic_cast<MovingPicture*>(component.get())) {
      if (!hidden) DrawMoving(*moving, m);
    } else if (auto* source = dynamic_cast<QuadSource*>(component.get())) {
      if (!hidden) DrawQuads(*source, m, scale);
    }
  }
  DrawChildren(object, m, scale);
}

// Narrows the clip to a masking object's rectangle while its children are drawn. Nested masks only
// ever shrink it, because each is cut by the one outside: y 540 to 740 inside y 640 to 840 leaves
// 640 to 740.
void Renderer::DrawChildren(GameObject& object, const Affine& toPixels, float scale) {
  if (!MasksChildren(object)) {
    for (size_t i = 0; i < object.Children().size(); ++i)
      DrawObject(*object.Children()[i], toPixels, scale);
    return;
  }
  std::optional<SDL_Rect> outer = clip_;
  SDL_Rect inner = MaskPixels(object, toPixels);
  // With no common area the whole subtree is skipped, so nothing below it is decoded or laid out.
  if (outer && !SDL_IntersectRect(&*outer, &inner, &inner)) return;
  if (inner.w <= 0 || inner.h <= 0) return;
  clip_ = inner;
  SDL_RenderSetClipRect(renderer_, &inner);
  for (size_t i = 0; i < object.Children().size(); ++i)
    DrawObject(*object.Children()[i], toPixels, scale);
  // The object's later siblings are outside this mask, so the clip goes back to what it was on
  // entry.
  clip_ = outer;
  SDL_RenderSetClipRect(renderer_, outer ? &*outer : nullptr);
}

// Gives the sprite's texture for this scale, made on first use. Null means that it could not be
// made or was put off, and callers then draw nothing.
SDL_Texture* Renderer::SpriteTexture(const Sprite& sprite, float scale) {
  // Scales are told apart to a thousandth, so tiny differences share a texture: 1.2341 and 1.2344
  // both become 1234.
  const int bucket = static_cast<int>(std::lround(scale * 1000));
  auto key = std::pair{&sprite, bucket};
  if (auto it = spriteTextures_.find(key); it != spriteTextures_.end()) {
    textureBudget_.Touch(it->second, drawCount_);
    return it->second;
  }
  // Asked before PixelsFor, which is where the costly decoding can happen. Nothing is cached on
  // this path, so a later frame tries again.
  if (Defer()) return nullptr;
  SDL_Texture* texture = nullptr;
  if (SDL_Surface* pixels = sprite.PixelsFor(scale)) {
    Vec2 native = sprite.NativeSize();
    int w = std::max(1, static_cast<int>(std::lround(native.x * scale)));
    int h = std::max(1, static_cast<int>(std::lround(native.y * scale)));
    // A browser draws through the graphics card, which scales each picture as it draws it: a
    // copy resampled beforehand would only hold back the first frame.
#ifdef __EMSCRIPTEN__
    const bool scaledWhenDrawn = softwareTarget_ == nullptr;
#else
    const bool scaledWhenDrawn = false;
#endif
    if ((w == pixels->w && h == pixels->h) || scaledWhenDrawn) {
      texture = SDL_CreateTextureFromSurface(renderer_, pixels);
      if (texture && Opaque(pixels, {0, 0, pixels->w, pixels->h})) opaqueTextures_.insert(texture);
    } else if (SDL_Surface* resized =
                   SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
      // Resampled once here so each frame only blends, which keeps software drawing fast.
      SDL_SoftStretchLinear(pixels, nullptr, resized, nullptr);
      texture = SDL_CreateTextureFromSurface(renderer_, resized);
      if (texture && Opaque(resized, {0, 0, w, h})) opaqueTextures_.insert(texture);
      SDL_FreeSurface(resized);
    }
    if (!texture)
      LogWarning("cannot make a texture of " + sprite.File().string() + ": " + SDL_GetError());
    else
      ForgetBudgeted(textureBudget_.Add(texture, size_t(w) * size_t(h) * 4, drawCount_));
    // Freed as soon as they are in the texture: a screen opening decodes many pictures in one
    // frame, and keeping each until the frame ends would hold them all at once.
    sprite.ReleasePixels();
  }
  // A failure is stored too, as null, so a picture that cannot be made is not decoded and logged
  // again in every frame.
  spriteTextures_[key] = texture;
  return texture;
}

// The budget knows only the texture, so the caches are searched by value. Their entries go before
// the texture is destroyed, or a later lookup would find a dead pointer.
void Renderer::ForgetBudgeted(const std::vector<SDL_Texture*>& textures) {
  for (SDL_Texture* texture : textures) {
    std::erase_if(spriteTextures_,
                  [texture](const auto& entry) { return entry.second == texture; });
    std::erase_if(sliceTextures_,
                  [texture](const auto& entry) { return entry.second.texture == texture; });
    opaqueTextures_.erase(texture);
    DestroyTexture(texture);
  }
}

// Draws, or records, one rectangle given in local units and mapped to pixels by m. Upright
// rectangles become fills or copies; turned ones become triangles. A null texture means a plain
// fill with the colour.
void Renderer::DrawQuad(SDL_Texture* texture, SDL_Rect source, const Affine& m, Vec2 min, Vec2 max,
                        Color color) {
  if (color.a <= 0 || preparing_) return;
  Vec2 p00 = m.Apply({min.x, min.y}), p10 = m.Apply({max.x, min.y});
  Vec2 p01 = m.Apply({min.x, max.y}), p11 = m.Apply({max.x, max.y});
  if (AxisAligned(m)) {
    // Pixel y runs down while local y runs up, and either axis may be mirrored, so the smaller
    // corner has to be found on each axis.
    SDL_FRect dst{std::min(p00.x, p10.x), std::min(p00.y, p01.y), std::fabs(p10.x - p00.x),
                  std::fabs(p01.y - p00.y)};
    if (dst.w < 0.01f || dst.h < 0.01f) return;
    // An upright picture has a positive a and a negative d, because y changes direction on the way
    // to pixels. A positive d therefore means upside down.
    int flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d > 0 ? SDL_FLIP_VERTICAL : 0);
    if (!texture && !recording_ && CanBlendFill(softwareTarget_) && color.a < 1) {
      SDL_Rect area;
      if (!FillPixels(dst, {softwareTarget_->w, softwareTarget_->h}, clip_, area)) return;
      // What the renderer has queued must reach the pixels first.
      SDL_RenderFlush(renderer_);
      BlendFill(softwareTarget_, area,
                {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)});
      return;
    }
    if (!texture) {
      if (recording_) {
        DrawCommand fill;
        fill.kind = DrawCommand::Kind::kFill;
        fill.destination = dst;
        fill.color = {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
        // Blended as the frame drawn whole blends it: a translucent fill into a software
        // target directly, an opaque one by the renderer, whose blend at full strength is a copy.
        fill.blend = color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
        Record(fill);
        return;
      }
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b),
                             Channel(color.a));
      SDL_RenderFillRectF(renderer_, &dst);
      return;
    }
    // Set even while recording, since Record reads the tint, alpha and blend mode back from the
    // texture.
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
    // An opaque picture drawn opaque is copied, which costs a fraction of a blend.
    SDL_SetTextureBlendMode(texture, color.a >= 1 && opaqueTextures_.count(texture)
                                         ? SDL_BLENDMODE_NONE
                                         : SDL_BLENDMODE_BLEND);
    if (recording_) {
      DrawCommand copy;
      copy.kind = DrawCommand::Kind::kCopy;
      copy.texture = texture;
      copy.source = source;
      copy.destination = dst;
      copy.flip = static_cast<uint8_t>(flip);
      Record(copy);
      return;
    }
    if (flip == 0)
      SDL_RenderCopyF(renderer_, texture, &source, &dst);
    else
      SDL_RenderCopyExF(renderer_, texture, &source, &dst, 0, nullptr,
                        static_cast<SDL_RendererFlip>(flip));
    return;
  }
  // The size stays 1 by 1 without a texture, which keeps the divisions below valid for plain
  // fills.
  int tw = 1, th = 1;
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  // Texture coordinates are fractions of the texture: a source from x 50, 100 wide, in a texture
  // 200 wide gives 0.25 to 0.75.
  float u0 = source.x / float(tw), u1 = (source.x + source.w) / float(tw);
  float v0 = source.y / float(th), v1 = (source.y + source.h) / float(th);
  SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  // Texture rows run downwards while local y runs up: the bottom corners take v1.
  Vec2 mid = (p00 + p11) * 0.5f;
  SDL_Vertex vertices[5] = {{{p00.x, p00.y}, c, {u0, v1}},
                            {{p10.x, p10.y}, c, {u1, v1}},
                            {{p01.x, p01.y}, c, {u0, v0}},
                            {{p11.x, p11.y}, c, {u1, v0}},
                            {{mid.x, mid.y}, c, {(u0 + u1) / 2, (v0 + v1) / 2}}};
  // In a quarter turn both a and d are about zero, since x and y have changed places; any other
  // turn takes the cheaper pair of triangles.
  const bool twoTriangles = std::fabs(m.a) > 1e-4f || std::fabs(m.d) > 1e-4f;
  if (recording_) {
    DrawCommand geometry;
    geometry.kind = DrawCommand::Kind::kGeometry;
    geometry.texture = texture;
    geometry.blend = SDL_BLENDMODE_BLEND;  // kept only when there is no texture
    geometry.vertexCount = static_cast<uint8_t>(twoTriangles ? 4 : 5);
    // All five vertices are copied in either case; the count says whether the middle one is in
    // use.
    std::copy(std::begin(vertices), std::end(vertices), geometry.vertices.begin());
    Record(geometry);
    return;
  }
  if (twoTriangles) {
    // The two triangles share the diagonal between corners 1 and 2.
    const int indices[6] = {0, 1, 2, 2, 1, 3};
    SDL_RenderGeometry(renderer_, texture, vertices, 4, indices, 6);
    return;
  }
  // A quarter turn lands on the pixel grid, where SDL draws two triangles as a turned copy of
  // the texture and loses a mirroring on the way; four triangles about the middle it draws as
  // they are.
  const int fan[12] = {0, 1, 4, 1, 3, 4, 3, 2, 4, 2, 0, 4};
  SDL_RenderGeometry(renderer_, texture, vertices, 5, fan, 12);
}

// Draws a picture stretched over its rectangle, fitted inside it, or cut into nine slices. Without
// a sprite, only an image marked solid shows, as a plain fill.
void Renderer::DrawImage(const Image& image, const Affine& m, float scale) {
  const Transform& t = image.transform();
  Vec2 min = t.RectMin(), size = t.Size();
  Vec2 max = min + size;
  Color color = image.GetColor();
  const SpritePtr& sprite = image.GetSprite();
  if (!sprite) {
    if (image.Solid()) DrawQuad(nullptr, {0, 0, 1, 1}, m, min, max, color);
    return;
  }
  SDL_Texture* texture = SpriteTexture(*sprite, scale);
  if (!texture) return;
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  if (image.PreserveAspect() && size.x > 0 && size.y > 0) {
    Vec2 native = sprite->NativeSize();
    // The smaller ratio makes the whole picture fit: 100 by 50 in a 300 by 300 box gives min(3, 6)
    // = 3, so it is drawn 300 by 150 with 75 left free above and below.
    float fit = std::min(size.x / native.x, size.y / native.y);
    Vec2 drawn = native * fit;
    min = min + (size - drawn) * 0.5f;
    max = min + drawn;
  }
  // An opaque picture drawn at full strength hides what is under it: copying it is enough, and
  // in software that is several times cheaper than blending a full-screen backdrop.
  SDL_SetTextureBlendMode(
      texture, sprite->Opaque() && color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const Image::Border& b = image.SliceBorder();
  // Slices are composed for an upright pixel size, so a turned image is drawn as one stretched
  // picture instead.
  if (!b.Any() || !AxisAligned(m)) {
    DrawQuad(texture, {0, 0, tw, th}, m, min, max, color);
    return;
  }
  const float pixelsPerUnit = std::fabs(m.a);
  const int w = static_cast<int>(std::lround((max.x - min.x) * pixelsPerUnit));
  const int h = static_cast<int>(std::lround((max.y - min.y) * std::fabs(m.d)));
  if (w <= 0 || h <= 0) return;
  // The tint is baked into the picture: a copy without colour modulation is the cheapest draw.
  const SliceTexture* sliced = SlicedTexture(*sprite, b, scale, w, h, pixelsPerUnit, color);
  // Only alpha is still to be applied; passing the tint again would multiply it in twice.
  color = {1, 1, 1, color.a};
  if (!sliced || !sliced->texture) return;
  const SDL_Rect middle = sliced->opaqueMiddle;
  if (middle.w <= 0 || middle.h <= 0) {
    DrawQuad(sliced->texture, {0, 0, w, h}, m, min, max, color);
    return;
  }
  // The opaque middle is copied; the rim around it is blended in four bands.
  const float ku = (max.x - min.x) / w, kv = (max.y - min.y) / h;
  auto band = [&](SDL_Rect r) {
    if (r.w <= 0 || r.h <= 0) return;
    // Surface rows run down, local y up.
    DrawQuad(sliced->texture, r, m, {min.x + r.x * ku, max.y - (r.y + r.h) * kv},
             {min.x + (r.x + r.w) * ku, max.y - r.y * kv}, color);
  };
  // The bands meet without overlapping, or translucent rims would be blended twice. For a 100 by
  // 60 texture with its middle at (10, 8), 80 by 44, the top and bottom are 100 by 8 and the sides
  // 10 by 44.
  band({0, 0, w, middle.y});
  band({0, middle.y + middle.h, w, h - middle.y - middle.h});
  band({0, middle.y, middle.x, middle.h});
  band({middle.x + middle.w, middle.y, w - middle.x - middle.w, middle.h});
  // DrawQuad copies only textures in this set. The texture is listed just for its middle, because
  // its rim may be transparent and must blend; at a colour alpha below 1 the middle blends as
  // well.
  opaqueTextures_.insert(sliced->texture);
  band(middle);
  opaqueTextures_.erase(sliced->texture);
}

// Composes the picture at exactly the pixel size it is shown at and caches the result, so resizing
// or retinting makes a new entry. Null, or an entry with no texture, means there is nothing to
// draw.
const Renderer::SliceTexture* Renderer::SlicedTexture(const Sprite& sprite, const Image::Border& b,
                                                      float scale, int w, int h,
                                                      float pixelsPerUnit, Color tint) {
  // Alpha is fixed at 1 in the key, so a fading image keeps using the same texture.
  const uint32_t rgb = Rgb({tint.r, tint.g, tint.b, 1});
  const SliceKey key{
      &sprite, static_cast<int>(std::lround(scale * 1000)), w, h, b.left, b.bottom, b.right, b.top,
      rgb};
  // Looked up before operator[] below, which would create an entry even for a picture that is put
  // off.
  if (!sliceTextures_.count(key) && Defer()) return nullptr;
  SliceTexture& cached = sliceTextures_[key];
  // A nonzero stamp means that the making was already tried. A failed try is then returned as it
  // is, without a texture, and not repeated each frame.
  const bool made = cached.lastDrawn != 0;
  cached.lastDrawn = drawCount_;
  if (made) {
    textureBudget_.Touch(cached.texture, drawCount_);
    return &cached;
  }
  SDL_Surface* pixels = sprite.PixelsFor(pixelsPerUnit);
  if (!pixels) return nullptr;
  SDL_Surface* composed = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!composed) {
    sprite.ReleasePixels();
    return nullptr;
  }
  // Nine slices: the corners keep their size, edges stretch one way, the middle both. Surface
  // rows run downwards, so the top slice comes first.
  const Vec2 native = sprite.NativeSize();
  // The decoded pixels need not have the native size, so borders given in native units are scaled
  // to them first.
  const float ku = pixels->w / native.x, kv = pixels->h / native.y;
  auto cut = [](float border, float k, int size) {
    return std::clamp(static_cast<int>(std::lround(border * k)), 0, size);
  };
  // With a native width of 100, 200 pixels decoded and borders of 20 and 30, the cuts are 0, 40,
  // 140, 200. Drawn 300 wide at one pixel a unit, the targets are 0, 20, 270, 300: the corners
  // keep their 20 and 30 units while the middle takes the other 250.
  const int us[4] = {0, cut(b.left, ku, pixels->w), pixels->w - cut(b.right, ku, pixels->w),
                     pixels->w};
  const int vs[4] = {0, cut(b.top, kv, pixels->h), pixels->h - cut(b.bottom, kv, pixels->h),
                     pixels->h};
  const int xs[4] = {0, cut(b.left, pixelsPerUnit, w), w - cut(b.right, pixelsPerUnit, w), w};
  const int ys[4] = {0, cut(b.top, pixelsPerUnit, h), h - cut(b.bottom, pixelsPerUnit, h), h};
  // The stretch below needs both surfaces in the same 32-bit format.
  SDL_Surface* source = pixels->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? pixels
                            : SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
  for (int i = 0; source && i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      SDL_Rect from{us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]};
      SDL_Rect to{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
      // A border of zero, or borders that use up the whole size, leave slices with no area.
      if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) continue;
      SDL_SoftStretchLinear(source, &from, composed, &to);
    }
  // Only a converted copy is freed here; the sprite's own pixels are given back through
  // ReleasePixels.
  if (source && source != pixels) SDL_FreeSurface(source);
  sprite.ReleasePixels();
  if (rgb != 0xFFFFFFFF) Tint(composed, tint);
  const SDL_Rect middle{xs[1], ys[1], xs[2] - xs[1], ys[2] - ys[1]};
  // If a single pixel is not opaque the field keeps its default, and DrawImage then looks at its
  // size to choose between one blend and five bands.
  if (Opaque(composed, middle)) cached.opaqueMiddle = middle;
  cached.texture = SDL_CreateTextureFromSurface(renderer_, composed);
  SDL_FreeSurface(composed);
  if (cached.texture) {
    SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    ForgetBudgeted(textureBudget_.Add(cached.texture, size_t(w) * size_t(h) * 4, drawCount_));
  } else {
    LogWarning("cannot make a texture of " + sprite.File().string() + ": " + SDL_GetError());
  }
  return &cached;
}

// The quads are drawn in the order collected, so later ones lie on top. The list is a member,
// which lets its memory be reused from one source to the next.
void Renderer::DrawQuads(QuadSource& source, const Affine& m, float scale) {
  source.CollectQuads(quads_);
  for (const TexturedQuad& q : quads_) {
    if (!q.sprite) continue;
    SDL_Texture* texture = SpriteTexture(*q.sprite, scale);
    if (!texture) continue;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Each quad is first moved into its object's space and then into pixels.
    DrawQuad(texture, {0, 0, tw, th}, m * q.toLocal, q.min, q.max, q.color);
  }
}

void Renderer::DrawLabel(const Label& label, const Affine& m) {
  if (label.Text().empty()) return;
  const Transform& t = label.transform();
  Vec2 min = t.RectMin(), size = t.Size();
  // Texts are drawn at the pixel size they appear at, so scaled labels stay sharp.
  float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  int boxW = std::max(1, static_cast<int>(std::lround(size.x * sx)));
  int boxH = std::max(1, static_cast<int>(std::lround(size.y * sy)));
  const TextStyle style = StyleForText(label.Text(), label.Style());
  Color color = label.GetColor();
  // Everything that changes the pixels must be in this key, or a stale text would be shown. Alpha
  // is left out by fixing it at 1 and is applied when drawing, so a fade does not render the text
  // again. The fitted size needs no place here, as it follows from the text, style and box.
  TextKey key{label.Text(),
              style.size,
              style.lineSpacing,
              style.outlineWidth,
              boxW,
              boxH,
              static_cast<int>(style.horizontalAlign),
              static_cast<int>(style.verticalAlign),
              style.wrap,
              style.shrinkToFit,
              Rgb({color.r, color.g, color.b, 1}),
              Rgb(style.outlineColor)};
  if (!textTextures_.count(key) && Defer()) return;
  TextTexture& cached = textTextures_[key];
  // The stamp is still zero only before the first try, so a text that cannot be drawn is logged
  // once and not in every frame.
  if (!cached.texture && cached.lastDrawn == 0) {
    TextStyle drawn = style;
    drawn.color = {color.r, color.g, color.b, 1};
    if (style.shrinkToFit) drawn.size = FittingTextSize(label.Text(), drawn, sy, boxW, boxH);
    RenderedText text = RenderTextBox(label.Text(), drawn, sy, boxW, boxH);
    if (text) {
      cached.texture = SDL_CreateTextureFromSurface(renderer_, text.surface.get());
      if (cached.texture) SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
      cached.width = text.surface->w;
      cached.height = text.surface->h;
    } else {
      LogWarning("cannot draw text \"" + label.Text() + "\": " + text.error);
    }
  }
  cached.lastDrawn = drawCount_;
  if (!cached.texture) return;
  DrawQuad(cached.texture, {0, 0, cached.width, cached.height}, m, min, min + size,
           {1, 1, 1, color.a});
}

// Shows a clip's current picture through one streaming texture per clip, which is updated in place
// while the size stays the same.
void Renderer::DrawMoving(const MovingPicture& picture, const Affine& m) {
  // A clip's frames change as it plays: its texture is made when it is shown.
  if (preparing_) return;
  SDL_Surface* pixels = picture.CurrentPixels();
  if (!pixels) return;
  MovingTexture& cached = movingTextures_[&picture];
  cached.lastDrawn = drawCount_;
  // A streaming texture has a fixed size, so a picture of another size needs a new one.
  if (!cached.texture || cached.width != pixels->w || cached.height != pixels->h) {
    if (cached.texture) DestroyTexture(cached.texture);
    cached.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STREAMING, pixels->w, pixels->h);
    cached.width = pixels->w;
    cached.height = pixels->h;
    cached.version = 0;
    if (!cached.texture) {
      LogWarning(std::string("cannot make a video texture: ") + SDL_GetError());
      return;
    }
    SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
  }
  // Pixels are uploaded only when the clip has moved on, so a paused clip costs no more than a
  // copy.
  if (cached.version != picture.PixelsVersion()) {
    SDL_UpdateTexture(cached.texture, nullptr, pixels->pixels, pixels->pitch);
    cached.version = picture.PixelsVersion();
    // The texture's address stays the same after an update, so this counter, which Record copies
    // into the command, is what marks its content as changed.
    ++textureVersions_[cached.texture];
  }
  const Transform& t = picture.transform();
  Vec2 min = t.RectMin();
  DrawQuad(cached.texture, {0, 0, cached.width, cached.height}, m, min, min + t.Size(),
           picture.GetColor());
}

}  // namespace engine
