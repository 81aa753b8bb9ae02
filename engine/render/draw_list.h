#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// One frame's drawing as the SDL calls it is made of, kept so that a window redraws only what
// changed since the frame before. An idle screen differs from its previous frame in a few
// twinkling stars and drifting fireflies; redrawing those rectangles into a kept picture of the
// screen, and copying that to the window, costs a fraction of drawing every layer again.
//
// Replaying a command inside a clip rectangle gives the same pixels there as the whole frame
// drawn at once: the rasteriser's result for a pixel does not depend on the clip.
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

// Issues the command on `renderer`, within `area` as well as its own clip.
void Replay(SDL_Renderer* renderer, const DrawCommand& command, const SDL_Rect& area);

// Draws `commands` again within each of `areas`, each cleared to black first; the clip is left
// unset.
void Redraw(SDL_Renderer* renderer, const std::vector<DrawCommand>& commands,
            const std::vector<SDL_Rect>& areas);

// The rectangles to redraw to turn `previous` into `current` on a target of `size` pixels:
// nothing when the frames are alike, the whole target when their shape differs (objects came
// or went) or when the changed rectangles would cover most of it anyway.
std::vector<SDL_Rect> Damage(const std::vector<DrawCommand>& previous,
                             const std::vector<DrawCommand>& current, SDL_Point size);

}  // namespace engine
