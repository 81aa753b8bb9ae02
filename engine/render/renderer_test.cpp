#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/moving_picture.h"
#include "engine/render/picture_file.h"
#include "engine/render/rect_mask.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/change_counter.h"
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
    if (direct)
      renderer.emplace(sdl, Renderer::Frames::kWhole, surface);
    else
      renderer.emplace(sdl, Renderer::Frames::kKeptInTexture);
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
  // The odd width of 101 puts the edges on half pixels when centred, and the height runs past the
  // surface, so both rounding and clipping are covered.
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
  // A centred mask covers x from 210 to 510, while Dim alone would reach from 160 to 560, so 205
  // shows whether the clip holds.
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

// A clip's frames: a noise of colours that moves along at every frame.
class Noise : public MovingPicture {
 public:
  Noise() : pixels_(SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_ARGB8888)) {
    Next();
  }
  ~Noise() override { SDL_FreeSurface(pixels_); }
  void Next() {
    for (int y = 0; y < pixels_->h; ++y)
      for (int x = 0; x < pixels_->w; ++x)
        static_cast<Uint32*>(pixels_->pixels)[y * pixels_->pitch / 4 + x] =
            0xC0000000u | Uint32((x + int(version_)) * 2654435761u) >> 8;
    ++version_;
    MarkVisualChange();
  }
  SDL_Surface* CurrentPixels() const override { return pixels_; }
  uint64_t PixelsVersion() const override { return version_; }

 private:
  SDL_Surface* pixels_;
  uint64_t version_ = 0;
};

// A picture of its own, drawn at its native size (half its pixels'), opaque or not, of a gradient
// that shows where it is sampled from.
SpritePtr Picture(const std::filesystem::path& file, Vec2 size, bool opaque) {
  const int w = static_cast<int>(size.x) * 2, h = static_cast<int>(size.y) * 2;
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      static_cast<Uint32*>(pixels->pixels)[y * pixels->pitch / 4 + x] =
          (opaque ? 0xFF000000u : Uint32(x * 255 / w) << 24) | Uint32(x * 255 / w) << 16 |
          Uint32(y * 255 / h) << 8 | 0x60;
  EXPECT_FALSE(WritePackedPicture(pixels, file));
  SDL_FreeSurface(pixels);
  return std::make_shared<Sprite>(file.stem().string(), file, w, h, opaque);
}

// A window redraws only what changed, on its own surface (32-bit xRGB): each of its frames must
// be the one the headless target draws whole, pixel for pixel, whatever moved, under or over an
// opaque page that hides what is beneath it.
TEST(RendererTest, AWindowRedrawingWhatChangedShowsTheFramesDrawnWhole) {
  Screen::SetSize({720, 1280});
  // Pictures stretched as the game stretches them.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("renderer_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  World world;
  GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  auto picture = [&](GameObject& parent, const char* name, Vec2 size, Vec2 at, bool opaque) {
    GameObject& o = world.CreateObject(name, &parent);
    o.transform().SetSizeDelta(size);
    o.transform().SetAnchoredPosition(at);
    o.AddComponent<Image>()->SetSprite(
        Picture(folder / (std::string(name) + ".pixels"), size, opaque));
    return &o;
  };
  picture(canvas, "Sky", {720, 1280}, {0, 0}, true);
  Image& star = Solid(world, canvas, "Star", {12, 12}, "#fff0c0ff");
  GameObject* leaf = picture(canvas, "Leaf", {90, 70}, {-200, 300}, false);
  Image& buried = Solid(world, canvas, "BuriedStar", {10, 10}, "#ffffffff");
  Solid(world, canvas, "Dim", {720, 1280}, "#0c0a1ae6");
  GameObject* page = picture(canvas, "Page", {500.5f, 700.25f}, {0.25f, -0.5f}, true);
  GameObject& clipObject = world.CreateObject("Clip", page);
  clipObject.transform().SetSizeDelta({300, 220});
  Noise* clip = clipObject.AddComponent<Noise>();
  clip->SetColor({1, 1, 1, 1});
  // Over the clip's corner: it cuts the clip's rectangle when it twinkles alone.
  Image& glint = Solid(world, *page, "Glint", {16, 16}, "#ffffffc0");
  glint.transform().SetAnchoredPosition({-150, 110});

  SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* windowSdl = SDL_CreateSoftwareRenderer(window);
  SDL_Renderer* wholeSdl = SDL_CreateSoftwareRenderer(whole);
  ASSERT_TRUE(windowSdl && wholeSdl) << SDL_GetError();
  {
    Renderer kept(windowSdl, Renderer::Frames::kKept, window);
    Renderer drawnWhole(wholeSdl, Renderer::Frames::kWhole, whole);
    const struct {
      const char* what;
      std::function<void()> change;
      bool all;  // the whole window is drawn again
    } frames[] = {
        {"the first frame", [] {}, true},
        {"a star twinkles and a firefly drifts beneath the dimmed page",
         [&] {
           star.SetColor({1, 0.9f, 0.7f, 0.4f});
           star.transform().SetAnchoredPosition({-300, -500});
           leaf->transform().SetAnchoredPosition({-203.5f, 301.25f});
         },
         false},
        {"the clip's next frame, on the page", [&] { clip->Next(); }, false},
        {"a glint over the clip's corner twinkles",
         [&] {
           glint.SetColor({1, 1, 1, 0.5f});
         },
         false},
        {"a star hidden by the page twinkles",
         [&] {
           buried.SetColor({1, 1, 1, 0.3f});
         },
         false},
        {"nothing changes", [] {}, false},
        {"the page moves a fraction of a pixel",
         [&] {
           page->transform().SetAnchoredPosition({3.6f, -1.3f});
           clip->Next();
         },
         false},
        {"the page closes", [&] { page->SetActive(false); }, true},
    };
    for (const auto& frame : frames) {
      SCOPED_TRACE(frame.what);
      frame.change();
      world.Tick(1.0 / 60);
      kept.Draw(world, {0, 0, 720, 1280});
      drawnWhole.Draw(world, {0, 0, 720, 1280});
      SDL_RenderFlush(windowSdl);
      SDL_RenderFlush(wholeSdl);
      int differ = 0;
      for (int y = 0; y < 1280; ++y)
        for (int x = 0; x < 720; ++x) {
          const auto pixel = [x, y](SDL_Surface* s) {
            return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x] & 0xFFFFFF;
          };
          differ += pixel(window) != pixel(whole);
        }
      EXPECT_EQ(differ, 0) << "pixels differ";
      long long changed = 0;
      for (const SDL_Rect& r : kept.Changed()) changed += (long long)r.w * r.h;
      if (frame.all)
        EXPECT_EQ(changed, 720 * 1280);
      else
        EXPECT_LT(changed, 720 * 1280 / 2) << "only what changed is shown";
    }
  }
  SDL_DestroyRenderer(windowSdl);
  SDL_DestroyRenderer(wholeSdl);
  SDL_FreeSurface(window);
  SDL_FreeSurface(whole);
  SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
  std::filesystem::remove_all(folder);
}

// A screen's textures made ahead, in parts behind a held black cover, must draw the frames a
// screen drawn with none made ahead draws; and the world may change between parts.
TEST(RendererTest, AScreenPreparedAheadDrawsAsOneThatWasNot) {
  Screen::SetSize({720, 1280});
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("renderer_prepare_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  auto world = std::make_unique<World>();
  GameObject* cover = nullptr;
  // The pictures outlive the worlds, as the game's sprite library keeps them: textures are
  // known by their sprite.
  std::map<std::string, SpritePtr> sprites;
  auto build = [&](World& w) {
    GameObject& canvas = w.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    auto picture = [&](const char* name, Vec2 size, Vec2 at, bool opaque) -> Image& {
      GameObject& o = w.CreateObject(name, &canvas);
      o.transform().SetSizeDelta(size);
      o.transform().SetAnchoredPosition(at);
      Image* image = o.AddComponent<Image>();
      SpritePtr& sprite = sprites[name];
      if (!sprite) sprite = Picture(folder / (std::string(name) + ".pixels"), size, opaque);
      image->SetSprite(sprite);
      return *image;
    };
    picture("Sky", {720, 1280}, {0, 0}, true);
    picture("Leaf", {90, 70}, {-200, 300}, false);
    // A panel nine-sliced at a size of its own, tinted.
    Image& panel = picture("Panel", {60, 60}, {0, -100}, false);
    nlohmann::json values = {{"border", {20, 20, 20, 20}}, {"color", "#ffe0c0ff"}};
    Properties p(values);
    panel.Configure(p);
    panel.transform().SetSizeDelta({500, 300});
    GameObject& text = w.CreateObject("Text", &canvas);
    text.transform().SetSizeDelta({400, 120});
    text.AddComponent<Label>()->SetText("ひとことでは言えない");
    cover = &Solid(w, canvas, "Cover", {720, 1280}, "#000000ff").gameObject();
  };
  build(*world);

  Target whole(true);
  SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* windowSdl = SDL_CreateSoftwareRenderer(window);
  ASSERT_TRUE(windowSdl) << SDL_GetError();
  {
    Renderer kept(windowSdl, Renderer::Frames::kKept, window);
    Target reference(true);
    auto samePixels = [&](const char* what) {
      SCOPED_TRACE(what);
      world->Tick(1.0 / 60);
      whole.renderer->Draw(*world, {0, 0, 720, 1280});
      kept.Draw(*world, {0, 0, 720, 1280});
      reference.renderer->Draw(*world, {0, 0, 720, 1280});
      SDL_RenderFlush(whole.sdl);
      SDL_RenderFlush(windowSdl);
      SDL_RenderFlush(reference.sdl);
      int differ = 0, differKept = 0;
      for (int y = 0; y < 1280; ++y)
        for (int x = 0; x < 720; ++x) {
          const Uint32 want = reference.Pixel(x, y) & 0xFFFFFF;
          differ += (whole.Pixel(x, y) & 0xFFFFFF) != want;
          differKept += (static_cast<const Uint32*>(window->pixels)[y * window->pitch / 4 + x] &
                         0xFFFFFF) != want;
        }
      EXPECT_EQ(differ, 0) << "drawn whole";
      EXPECT_EQ(differKept, 0) << "drawn kept";
    };
    // Held black: nothing can be made in no time, so each frame leaves out what the cover hides.
    for (int held = 0; held < 3; ++held) {
      EXPECT_FALSE(whole.renderer->Prepare(*world, {0, 0, 720, 1280}, 0));
      EXPECT_FALSE(kept.Prepare(*world, {0, 0, 720, 1280}, 0));
      samePixels("held black, nothing made ahead");
    }
    // The fade begins: the cover lets the screen through, so what was left out is made now.
    cover->GetComponent<Image>()->SetColor({0, 0, 0, 0.6f});
    EXPECT_FALSE(kept.Prepare(*world, {0, 0, 720, 1280}, 0));
    samePixels("the cover half gone");
    cover->SetActive(false);
    samePixels("the cover gone");

    // Made ahead in full, then the screen is replaced before its first frame.
    world = std::make_unique<World>();
    build(*world);
    EXPECT_TRUE(whole.renderer->Prepare(*world, {0, 0, 720, 1280}, 10));
    EXPECT_TRUE(kept.Prepare(*world, {0, 0, 720, 1280}, 10));
    samePixels("prepared in full");
    world = std::make_unique<World>();
    build(*world);
    whole.renderer->Prepare(*world, {0, 0, 720, 1280}, 0.0005);
    kept.Prepare(*world, {0, 0, 720, 1280}, 0.0005);
    world = std::make_unique<World>();
    build(*world);
    cover->SetActive(false);
    samePixels("replaced while it was being prepared");
  }
  SDL_DestroyRenderer(windowSdl);
  SDL_FreeSurface(window);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
