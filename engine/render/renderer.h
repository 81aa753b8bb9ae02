#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/graphic.h"
#include "engine/render/quad_source.h"
#include "engine/render/texture_budget.h"
#include "engine/scene/affine.h"

namespace engine {

class World;
class Canvas;
class MovingPicture;

// Draws the world's canvases with an SDL renderer onto its target (a window or, headless, a
// software surface). Sprites are kept as textures resampled once to the size they are drawn at,
// nine-sliced pictures as one texture composed at the size they are drawn at, and texts as
// textures drawn once for each text, style and box: a popup opened again finds its texts and
// frames ready, and each piece costs one blend and no stretching per frame.
//
// In a window the frame is kept: each draw is first listed (draw_list.h) and only the rectangles
// where it differs from the frame before are drawn again, on a target that keeps its pixels.
// Headless every frame is drawn in full, as listed, so screenshots never depend on the frames
// before them.
class Renderer {
 public:
  enum class Frames {
    kWhole,  // every frame drawn in full (headless)
    // The target keeps its pixels between frames (a window's own surface, drawn in software):
    // only what changed is drawn again, and only that needs showing (Changed).
    kKept,
    // Kept in a texture, drawn again where changed, and copied whole to the target at every
    // frame (an accelerated window, whose back buffer keeps nothing).
    kKeptInTexture,
  };

  // `softwareTarget`: the surface a software renderer draws on, if it is one; translucent fills
  // are then blended into it directly, several times faster than the renderer's own.
  Renderer(SDL_Renderer* renderer, Frames frames, SDL_Surface* softwareTarget = nullptr);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // A window's surface is replaced when the window changes size.
  void SetSoftwareTarget(SDL_Surface* target) { softwareTarget_ = target; }

  // Draws a frame into the area of the target at `viewport` (pixels). False when the world had
  // nothing to draw (in a window, where that is known).
  bool Draw(World& world, SDL_Rect viewport);
  // The target's pixels the last Draw changed (every frame is drawn whole but when kKept).
  const std::vector<SDL_Rect>& Changed() const { return changed_; }

  // Makes the textures a draw of the world would make (pictures, nine-sliced panels, texts),
  // drawing nothing, until `budgetSeconds` are spent: for a screen that has just come up behind
  // the fade, so that its first visible frame only draws.
  // True when it went through the whole screen in time. The textures are the ones the draw
  // would have made, so the pixels are the same.
  bool Prepare(World& world, SDL_Rect viewport, double budgetSeconds);

  // Textures are tied to their SDL renderer; drop them when it changes.
  void ForgetTextures();

 private:
  struct TextKey {
    std::string text;
    float size, lineSpacing, outlineWidth;
    int boxWidth, boxHeight, horizontal, vertical;
    bool wrap, shrinkToFit;
    uint32_t rgb, outline;
    auto Tie() const {
      return std::tie(text, size, lineSpacing, outlineWidth, boxWidth, boxHeight, horizontal,
                      vertical, wrap, shrinkToFit, rgb, outline);
    }
    bool operator==(const TextKey& o) const { return Tie() == o.Tie(); }
  };
  struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    uint64_t lastDrawn = 0;
  };
  // A nine-sliced picture at a size in pixels.
  struct SliceKey {
    const Sprite* sprite;
    int scale, width, height;
    float left, bottom, right, top;
    uint32_t rgb;  // the tint, baked in
    auto Tie() const {
      return std::tie(sprite, scale, width, height, left, bottom, right, top, rgb);
    }
    bool operator<(const SliceKey& o) const { return Tie() < o.Tie(); }
  };
  struct SliceTexture {
    SDL_Texture* texture = nullptr;
    SDL_Rect opaqueMiddle{0, 0, 0, 0};  // pixels; empty when the middle lets light through
    uint64_t lastDrawn = 0;
  };

  void DrawObject(GameObject& object, const Affine& parentToPixels, float scale);
  void DrawChildren(GameObject& object, const Affine& toPixels, float scale);
  void DrawImage(const Image& image, const Affine& m, float scale);
  void DrawLabel(const Label& label, const Affine& m);
  void DrawMoving(const MovingPicture& picture, const Affine& m);
  void DrawQuads(QuadSource& source, const Affine& m, float scale);
  SDL_Texture* SpriteTexture(const Sprite& sprite, float scale);
  void ForgetBudgeted(const std::vector<SDL_Texture*>& textures);
  void DrawQuad(SDL_Texture* texture, SDL_Rect source, const Affine& m, Vec2 min, Vec2 max,
                Color color);
  const SliceTexture* SlicedTexture(const Sprite& sprite, const Image::Border& border, float scale,
                                    int width, int height, float pixelsPerUnit, Color tint);
  // Drops what was not drawn for a while, keeping what a popup closed and opened again needs.
  void ForgetUnused();

  void DrawCanvases(World& world, SDL_Rect viewport);
  void DrawKept(World& world, SDL_Rect viewport);
  // Lists a draw instead of making it, with the state of its texture as it is now.
  void Record(DrawCommand command);
  void DestroyTexture(SDL_Texture* texture);

  SDL_Renderer* renderer_;
  SDL_Surface* softwareTarget_;
  std::map<std::pair<const Sprite*, int>, SDL_Texture*> spriteTextures_;
  std::set<const SDL_Texture*> opaqueTextures_;
  // The pictures' and nine-slice frames' textures: a screen draws 5 to 12 MB of them at the canvas
  // size, so the garden and the screens next to it stay while the picture book's pages come and go
  // (see texture_budget.h).
  TextureBudget textureBudget_{32u << 20};
  struct TextKeyLess {
    bool operator()(const TextKey& a, const TextKey& b) const { return a.Tie() < b.Tie(); }
  };
  std::map<TextKey, TextTexture, TextKeyLess> textTextures_;
  std::map<SliceKey, SliceTexture> sliceTextures_;
  struct MovingTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    uint64_t version = 0;
    uint64_t lastDrawn = 0;
  };
  std::map<const MovingPicture*, MovingTexture> movingTextures_;
  // From 1: a cached text or panel whose lastDrawn is 0 has not been made yet.
  uint64_t drawCount_ = 1;
  // Preparing (Prepare): textures are made, nothing is drawn or listed, and the walk stops at
  // the deadline (SDL's performance counter).
  bool preparing_ = false;
  bool outOfTime_ = false;
  Uint64 deadline_ = 0;
  // A kept frame after a Prepare that ran out of time is first listed without making textures
  // (deferring_); when something an opaque cover over the whole screen hides was left out that
  // way (the held black of a fade), the frame is drawn as listed and the rest made later;
  // otherwise it is listed again, making everything.
  bool unprepared_ = false;
  bool deferring_ = false;
  bool deferred_ = false;
  size_t deferredAt_ = 0;  // the commands listed before the last thing left out
  bool Defer();
  std::vector<TexturedQuad> quads_;  // reused for every quad source
  std::optional<SDL_Rect> clip_;     // the masks' pixels, intersected down the tree

  // The kept frame (windows only).
  Frames frames_;
  bool recording_ = false;
  bool redrawAll_ = true;
  std::vector<DrawCommand> listed_, previous_;
  SDL_Texture* kept_ = nullptr;
  SDL_Point keptSize_{0, 0};
  std::vector<SDL_Rect> changed_;
  std::map<const SDL_Texture*, uint64_t> textureVersions_;  // pixels replaced in place
};

}  // namespace engine
