#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

bool Same(const SDL_FRect& a, const SDL_FRect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool Same(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool Same(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
bool Same(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y &&
         a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y && Same(a.color, b.color);
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

long long Area(const SDL_Rect& r) {
  return (long long)r.w * r.h;
}

}  // namespace

bool DrawCommand::operator==(const DrawCommand& o) const {
  if (kind != o.kind || texture != o.texture || textureVersion != o.textureVersion ||
      flip != o.flip || blend != o.blend || vertexCount != o.vertexCount ||
      clip.has_value() != o.clip.has_value() || !Same(color, o.color))
    return false;
  if (clip && !Same(*clip, *o.clip)) return false;
  if (kind == Kind::kGeometry) {
    for (int i = 0; i < vertexCount; ++i)
      if (!Same(vertices[i], o.vertices[i])) return false;
    return true;
  }
  return Same(destination, o.destination) && (kind == Kind::kFill || Same(source, o.source));
}

void SetBounds(DrawCommand& c) {
  float x0, y0, x1, y1;
  if (c.kind == DrawCommand::Kind::kGeometry) {
    x0 = x1 = c.vertices[0].position.x;
    y0 = y1 = c.vertices[0].position.y;
    for (int i = 1; i < c.vertexCount; ++i) {
      x0 = std::min(x0, c.vertices[i].position.x);
      x1 = std::max(x1, c.vertices[i].position.x);
      y0 = std::min(y0, c.vertices[i].position.y);
      y1 = std::max(y1, c.vertices[i].position.y);
    }
  } else {
    x0 = c.destination.x;
    y0 = c.destination.y;
    x1 = c.destination.x + c.destination.w;
    y1 = c.destination.y + c.destination.h;
  }
  const int left = int(std::floor(x0)) - 1, top = int(std::floor(y0)) - 1;
  c.bounds = {left, top, int(std::ceil(x1)) + 1 - left, int(std::ceil(y1)) + 1 - top};
  if (c.clip && !SDL_IntersectRect(&c.bounds, &*c.clip, &c.bounds)) c.bounds = {0, 0, 0, 0};
}

void Replay(SDL_Renderer* renderer, const DrawCommand& c, const SDL_Rect& area) {
  SDL_Rect clip = area;
  if (c.clip && !SDL_IntersectRect(&clip, &*c.clip, &clip)) return;
  if (!SDL_HasIntersection(&clip, &c.bounds)) return;
  SDL_RenderSetClipRect(renderer, &clip);
  switch (c.kind) {
    case DrawCommand::Kind::kFill:
      SDL_SetRenderDrawBlendMode(renderer, c.blend);
      SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
      SDL_RenderFillRectF(renderer, &c.destination);
      return;
    case DrawCommand::Kind::kCopy:
    case DrawCommand::Kind::kGeometry:
      if (!c.texture) SDL_SetRenderDrawBlendMode(renderer, c.blend);
      if (c.texture) {
        SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(c.texture, c.color.a);
        SDL_SetTextureBlendMode(c.texture, c.blend);
      }
      break;
  }
  if (c.kind == DrawCommand::Kind::kCopy) {
    if (c.flip == 0)
      SDL_RenderCopyF(renderer, c.texture, &c.source, &c.destination);
    else
      SDL_RenderCopyExF(renderer, c.texture, &c.source, &c.destination, 0, nullptr,
                        static_cast<SDL_RendererFlip>(c.flip));
    return;
  }
  static const int kTwoTriangles[6] = {0, 1, 2, 2, 1, 3};
  static const int kFan[12] = {0, 1, 4, 1, 3, 4, 3, 2, 4, 2, 0, 4};
  if (c.vertexCount == 4)
    SDL_RenderGeometry(renderer, c.texture, c.vertices.data(), 4, kTwoTriangles, 6);
  else
    SDL_RenderGeometry(renderer, c.texture, c.vertices.data(), 5, kFan, 12);
}

void Redraw(SDL_Renderer* renderer, const std::vector<DrawCommand>& commands,
            const std::vector<SDL_Rect>& areas) {
  for (const SDL_Rect& area : areas) {
    SDL_RenderSetClipRect(renderer, &area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer, &area);
    for (const DrawCommand& command : commands) Replay(renderer, command, area);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

std::vector<SDL_Rect> Damage(const std::vector<DrawCommand>& previous,
                             const std::vector<DrawCommand>& current, SDL_Point size) {
  const SDL_Rect whole{0, 0, size.x, size.y};
  if (previous.size() != current.size()) return {whole};
  std::vector<SDL_Rect> rects;
  auto add = [&rects, &whole](SDL_Rect r) {
    if (!SDL_IntersectRect(&r, &whole, &r)) return;
    // Overlapping rectangles become one, so no pixel is drawn twice over.
    for (bool merged = true; merged;) {
      merged = false;
      for (auto it = rects.begin(); it != rects.end(); ++it)
        if (SDL_HasIntersection(&*it, &r)) {
          r = Union(r, *it);
          rects.erase(it);
          merged = true;
          break;
        }
    }
    rects.push_back(r);
  };
  for (size_t i = 0; i < current.size(); ++i) {
    if (previous[i] == current[i]) continue;
    add(previous[i].bounds);
    add(current[i].bounds);
  }
  long long area = 0;
  for (const SDL_Rect& r : rects) area += Area(r);
  if (area * 2 > Area(whole)) return {whole};
  return rects;
}

}  // namespace engine
