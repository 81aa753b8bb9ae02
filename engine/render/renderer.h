#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/graphic.h"
#include "engine/render/quad_source.h"
#include "engine/scene/affine.h"

namespace engine {

class World;
class Canvas;

// Draws the world's canvases with an SDL renderer onto its target (a window or, headless, a
// software surface). Sprites are kept as textures resampled once to the size they are drawn at,
// and texts as textures redrawn only when they change.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* renderer);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws a frame into the area of the target at `viewport` (pixels).
  void Draw(World& world, SDL_Rect viewport);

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
    TextKey key;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    uint64_t lastDrawn = 0;
  };

  void DrawObject(GameObject& object, const Affine& parentToPixels, float scale);
  void DrawChildren(GameObject& object, const Affine& toPixels, float scale);
  void DrawImage(const Image& image, const Affine& m, float scale);
  void DrawLabel(const Label& label, const Affine& m);
  void DrawQuads(QuadSource& source, const Affine& m, float scale);
  SDL_Texture* SpriteTexture(const Sprite& sprite, float scale);
  void DrawQuad(SDL_Texture* texture, SDL_Rect source, const Affine& m, Vec2 min, Vec2 max,
                Color color);

  SDL_Renderer* renderer_;
  std::map<std::pair<const Sprite*, int>, SDL_Texture*> spriteTextures_;
  std::map<const Label*, TextTexture> textTextures_;
  uint64_t drawCount_ = 0;
  std::vector<TexturedQuad> quads_;  // reused for every quad source
  std::optional<SDL_Rect> clip_;     // the masks' pixels, intersected down the tree
};

}  // namespace engine
