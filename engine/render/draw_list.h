#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// One frame's drawing as the SDL calls it is made of, kept so that a window redraws only what
// changed since the frame before. An idle screen differs from its previous frame in a few
// twinkling stars and drifting fireflies; redrawing those rectangles on a target that keeps its
// pixels (the window's own surface, or a kept picture of the screen), and showing only them,
// costs a fraction of drawing every layer again.
//
// Replaying a command inside a clip rectangle gives the same pixels there as the whole frame
// drawn at once: the rasteriser's result for a pixel does not depend on the clip. And what an
// opaque copy or fill covers whole is not replayed at all beneath it: a page or popup over a
// screen costs only its own layers where it changes.
struct DrawCommand {
  enum class Kind : uint8_t { kFill, kCopy, kGeometry };
  Kind kind = Kind::kFill;
  SDL_Texture* texture = nullptr;
  uint64_t textureVersion = 0;  // bumped when a texture's pixels are replaced in place
  SDL_Rect source{0, 0, 0, 0};
  SDL_FRect destination{0, 0, 0, 0};
  uint8_t flip = 0;
  SDL_Color color{0, 0, 0, 0};  // the fill's colour, or the texture's colour and alpha mods
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  std::array<SDL_Vertex, 5> vertices{};
  uint8_t vertexCount = 0;  // 4: two triangles; 5: a fan of four about the middle
  std::optional<SDL_Rect> clip;
  SDL_Rect bounds{0, 0, 0, 0};  // the pixels it may touch, within its clip

  bool operator==(const DrawCommand& o) const;
};

// Sets `bounds` from the destination or the vertices and the clip, a pixel wider on each side
// for filtering.
void SetBounds(DrawCommand& command);

// Issues the command on `renderer`, within `area` as well as its own clip. With a
// `softwareTarget` (the surface a software renderer draws on), blended fills are blended into
// it directly (BlendFill), as the frame drawn whole blends them.
void Replay(SDL_Renderer* renderer, const DrawCommand& command, const SDL_Rect& area,
            SDL_Surface* softwareTarget = nullptr);

// Draws `commands` again within each of `areas`, each cleared to black first, from the last
// command that hides the whole area; the clip is left unset.
void Redraw(SDL_Renderer* renderer, const std::vector<DrawCommand>& commands,
            const std::vector<SDL_Rect>& areas, SDL_Surface* softwareTarget = nullptr);

// Whether the command sets every pixel of `area` whatever was under it: a copy or fill that is
// not blended and covers it, within its clip.
bool Hides(const DrawCommand& command, const SDL_Rect& area);

// The whole pixels a translucent fill of `destination` blends on a software target of `size`,
// within `clip`: as the software renderer takes them from a fractional rectangle. False when
// there are none.
bool FillPixels(const SDL_FRect& destination, SDL_Point size, const std::optional<SDL_Rect>& clip,
                SDL_Rect& pixels);

// Blends `color` over the pixels of `area` (within the target) of a 32-bit xRGB surface: several
// times faster than the software renderer's own blended fill.
void BlendFill(SDL_Surface* target, SDL_Rect area, SDL_Color color);

// Whether BlendFill can draw on the surface.
bool CanBlendFill(const SDL_Surface* target);

// The rectangles to redraw to turn `previous` into `current` on a target of `size` pixels:
// nothing when the frames are alike, the whole target when their shape differs (objects came
// or went) or when the changed rectangles would cover most of it anyway.
std::vector<SDL_Rect> Damage(const std::vector<DrawCommand>& previous,
                             const std::vector<DrawCommand>& current, SDL_Point size);

}  // namespace engine
