#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/device/log.h"
#include "engine/render/canvas.h"
#include "engine/render/quad_source.h"
#include "engine/render/rect_mask.h"
#include "engine/render/screen_space.h"
#include "engine/scene/world.h"
#include "engine/text/text_renderer.h"

namespace engine {
namespace {

Uint8 Channel(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

uint32_t Rgb(Color c) {
  return (uint32_t{Channel(c.r)} << 24) | (uint32_t{Channel(c.g)} << 16) |
         (uint32_t{Channel(c.b)} << 8) | Channel(c.a);
}

bool AxisAligned(const Affine& m) {
  return std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer) {}

Renderer::~Renderer() {
  ForgetTextures();
}

void Renderer::ForgetTextures() {
  for (auto& [key, texture] : spriteTextures_) SDL_DestroyTexture(texture);
  spriteTextures_.clear();
  for (auto& [label, text] : textTextures_)
    if (text.texture) SDL_DestroyTexture(text.texture);
  textTextures_.clear();
}

void Renderer::Draw(World& world, SDL_Rect viewport) {
  ++drawCount_;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  clip_.reset();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderClear(renderer_);

  for (Canvas* canvas : Canvas::InDrawingOrder(world)) {
    canvas->Fit();
    Affine toPixels =
        Affine{1, 0, 0, 1, float(viewport.x), float(viewport.y)} * CanvasToScreen(*canvas);
    DrawObject(canvas->gameObject(), toPixels, canvas->ScaleFactor());
  }
  SDL_RenderSetClipRect(renderer_, nullptr);

  // Texts not drawn this frame belong to hidden or destroyed labels.
  std::erase_if(textTextures_, [this](auto& entry) {
    if (entry.second.lastDrawn == drawCount_) return false;
    if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

void Renderer::DrawObject(GameObject& object, const Affine& parentToPixels, float scale) {
  if (!object.ActiveSelf() || object.IsDestroyed()) return;
  Affine m = parentToPixels * object.transform().LocalMatrix();
  // What a mask hides entirely is not drawn at all: the rows of a long list out of view cost no
  // picture decoding and no text until they scroll in. Their children may still show.
  bool hidden = false;
  if (clip_) {
    SDL_Rect bounds = MaskPixels(object, m);
    hidden = !SDL_HasIntersection(&bounds, &*clip_);
  }
  for (auto& component : object.Components()) {
    if (!component->Enabled()) continue;
    if (auto* image = dynamic_cast<Image*>(component.get())) {
      if (!hidden) DrawImage(*image, m, scale);
    } else if (auto* label = dynamic_cast<Label*>(component.get())) {
      if (!hidden)
        DrawLabel(*label, m);
      else if (auto it = textTextures_.find(label); it != textTextures_.end())
        it->second.lastDrawn = drawCount_;  // kept for when it scrolls back
    } else if (auto* source = dynamic_cast<QuadSource*>(component.get())) {
      if (!hidden) DrawQuads(*source, m, scale);
    }
  }
  DrawChildren(object, m, scale);
}

void Renderer::DrawChildren(GameObject& object, const Affine& toPixels, float scale) {
  if (!MasksChildren(object)) {
    for (size_t i = 0; i < object.Children().size(); ++i)
      DrawObject(*object.Children()[i], toPixels, scale);
    return;
  }
  std::optional<SDL_Rect> outer = clip_;
  SDL_Rect inner = MaskPixels(object, toPixels);
  if (outer && !SDL_IntersectRect(&*outer, &inner, &inner)) return;
  if (inner.w <= 0 || inner.h <= 0) return;
  clip_ = inner;
  SDL_RenderSetClipRect(renderer_, &inner);
  for (size_t i = 0; i < object.Children().size(); ++i)
    DrawObject(*object.Children()[i], toPixels, scale);
  clip_ = outer;
  SDL_RenderSetClipRect(renderer_, outer ? &*outer : nullptr);
}

SDL_Texture* Renderer::SpriteTexture(const Sprite& sprite, float scale) {
  const int bucket = static_cast<int>(std::lround(scale * 1000));
  auto key = std::pair{&sprite, bucket};
  if (auto it = spriteTextures_.find(key); it != spriteTextures_.end()) return it->second;
  SDL_Texture* texture = nullptr;
  if (SDL_Surface* pixels = sprite.PixelsFor(scale)) {
    Vec2 native = sprite.NativeSize();
    int w = std::max(1, static_cast<int>(std::lround(native.x * scale)));
    int h = std::max(1, static_cast<int>(std::lround(native.y * scale)));
    if (w == pixels->w && h == pixels->h) {
      texture = SDL_CreateTextureFromSurface(renderer_, pixels);
    } else if (SDL_Surface* resized =
                   SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
      // Resampled once here so each frame only blends, which keeps software drawing fast.
      SDL_SoftStretchLinear(pixels, nullptr, resized, nullptr);
      texture = SDL_CreateTextureFromSurface(renderer_, resized);
      SDL_FreeSurface(resized);
    }
    if (!texture)
      LogWarning("cannot make a texture of " + sprite.File().string() + ": " + SDL_GetError());
  }
  spriteTextures_[key] = texture;
  return texture;
}

void Renderer::DrawQuad(SDL_Texture* texture, SDL_Rect source, const Affine& m, Vec2 min, Vec2 max,
                        Color color) {
  if (color.a <= 0) return;
  Vec2 p00 = m.Apply({min.x, min.y}), p10 = m.Apply({max.x, min.y});
  Vec2 p01 = m.Apply({min.x, max.y}), p11 = m.Apply({max.x, max.y});
  if (AxisAligned(m)) {
    SDL_FRect dst{std::min(p00.x, p10.x), std::min(p00.y, p01.y), std::fabs(p10.x - p00.x),
                  std::fabs(p01.y - p00.y)};
    if (dst.w < 0.01f || dst.h < 0.01f) return;
    int flip = (m.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (m.d > 0 ? SDL_FLIP_VERTICAL : 0);
    if (!texture) {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b),
                             Channel(color.a));
      SDL_RenderFillRectF(renderer_, &dst);
      return;
    }
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
    if (flip == 0)
      SDL_RenderCopyF(renderer_, texture, &source, &dst);
    else
      SDL_RenderCopyExF(renderer_, texture, &source, &dst, 0, nullptr,
                        static_cast<SDL_RendererFlip>(flip));
    return;
  }
  int tw = 1, th = 1;
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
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
  if (std::fabs(m.a) > 1e-4f || std::fabs(m.d) > 1e-4f) {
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
  if (!b.Any() || !AxisAligned(m)) {
    DrawQuad(texture, {0, 0, tw, th}, m, min, max, color);
    return;
  }
  // Nine slices: the corners keep their size, edges stretch one way, the middle both.
  float ku = tw / sprite->NativeSize().x, kv = th / sprite->NativeSize().y;
  const float xs[4] = {min.x, min.x + b.left, max.x - b.right, max.x};
  const float ys[4] = {min.y, min.y + b.bottom, max.y - b.top, max.y};
  const int us[4] = {0, int(std::lround(b.left * ku)), tw - int(std::lround(b.right * ku)), tw};
  // Texture rows go down: the bottom slice is at the end of the texture.
  const int vs[4] = {th, th - int(std::lround(b.bottom * kv)), int(std::lround(b.top * kv)), 0};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      SDL_Rect src{us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]};
      if (src.w <= 0 || src.h <= 0) continue;
      DrawQuad(texture, src, m, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, color);
    }
}

void Renderer::DrawQuads(QuadSource& source, const Affine& m, float scale) {
  source.CollectQuads(quads_);
  for (const TexturedQuad& q : quads_) {
    if (!q.sprite) continue;
    SDL_Texture* texture = SpriteTexture(*q.sprite, scale);
    if (!texture) continue;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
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
  const TextStyle& style = label.Style();
  Color color = label.GetColor();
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
  TextTexture& cached = textTextures_[&label];
  if (!cached.texture || !(cached.key == key)) {
    if (cached.texture) SDL_DestroyTexture(cached.texture);
    cached.texture = nullptr;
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
    cached.key = std::move(key);
  }
  cached.lastDrawn = drawCount_;
  if (!cached.texture) return;
  DrawQuad(cached.texture, {0, 0, cached.width, cached.height}, m, min, min + size,
           {1, 1, 1, color.a});
}

}  // namespace engine
