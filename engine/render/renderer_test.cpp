#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/rect_mask.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A software surface with its renderer, drawn either with the renderer's own blending or with
// the renderer blending translucent fills into the surface itself.
struct Target {
  explicit Target(bool direct, int width = 720, int height = 1280) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(surface);
    renderer.emplace(sdl, direct ? surface : nullptr);
  }
  ~Target() {
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  uint32_t Pixel(int x, int y) const {
    auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
  }
  SDL_Surface* surface;
  SDL_Renderer* sdl;
  std::optional<Renderer> renderer;
};

Image& Solid(World& world, GameObject& parent, const char* name, Vec2 size, const char* colour) {
  GameObject& o = world.CreateObject(name, &parent);
  o.transform().SetSizeDelta(size);
  nlohmann::json values = {{"solid", true}, {"color", colour}};
  Properties p(values);
  Image* image = o.AddComponent<Image>();
  image->Configure(p);
  return *image;
}

TEST(RendererTest, TranslucentFillsBlendedIntoTheSurfaceMatchTheRenderersOwnAndKeepToMasks) {
  Screen::SetSize({720, 1280});
  World world;
  GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  Solid(world, canvas, "Ground", {720, 1280}, "#336699ff");
  GameObject& mask = world.CreateObject("Mask", &canvas);
  mask.transform().SetSizeDelta({300, 301});
  mask.AddComponent<RectMask>();
  Solid(world, mask, "Dim", {400, 400}, "#060514b8");
  Solid(world, canvas, "Veil", {101, 1500}, "#ffe0c040");

  Target sdl(false), direct(true);
  sdl.renderer->Draw(world, {0, 0, 720, 1280});
  direct.renderer->Draw(world, {0, 0, 720, 1280});
  int worst = 0;
  for (int y = 0; y < 1280; ++y)
    for (int x = 0; x < 720; ++x) {
      const uint32_t a = sdl.Pixel(x, y), b = direct.Pixel(x, y);
      for (int shift : {0, 8, 16})
        worst = std::max(worst, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    }
  EXPECT_LE(worst, 2) << "largest difference of a colour channel";
  EXPECT_NE(direct.Pixel(360, 640), direct.Pixel(100, 640)) << "dimmed inside the mask";
  EXPECT_EQ(direct.Pixel(205, 640), direct.Pixel(100, 640)) << "untouched outside it";
}

TEST(RendererTest, TheBarsBesideTheScreenShowNothingOfTheGame) {
  // A wide window: the phone's screen in the middle, bars either side, where objects beyond the
  // screen's edge (the garden's neighbouring screens) would otherwise be drawn.
  Screen::SetSize({720, 1280});
  World world;
  GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  Solid(world, canvas, "Wide", {2160, 1280}, "#336699ff");
  for (bool direct : {false, true}) {
    SCOPED_TRACE(direct ? "blended into the surface" : "the renderer's own blending");
    Target target(direct, 1400, 1280);
    target.renderer->Draw(world, {340, 0, 720, 1280});
    const uint32_t black = target.Pixel(0, 0) & 0xFFFFFF;
    EXPECT_EQ(black, 0u);
    for (int x : {0, 339, 1060, 1399}) EXPECT_EQ(target.Pixel(x, 640) & 0xFFFFFF, black) << x;
    for (int x : {340, 700, 1059}) EXPECT_NE(target.Pixel(x, 640) & 0xFFFFFF, black) << x;
  }
}

}  // namespace
}  // namespace engine
