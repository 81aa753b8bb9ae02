// Contact strips of skeletons: one PNG per skeleton, a row per animation, frames across it, each
// drawn by the game's own runtime and renderer. A development aid for looking at motion:
//
//   build/tools/anim_strip/anim_strip [--assets DIR] [--out DIR] [--frames N] [NAME ...]
//
// NAME is a skeleton file under Skeletons/ (default: all of them); strips go to
// /tmp/mirumoa_strips unless told.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/device/asset_path.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;

// The cell around the skeleton's feet, which stand at canvas (360, 800).
constexpr int kCellW = 300, kCellH = 330, kFeetX = 360, kFeetY = 800;
// With these numbers the cell starts at (210, 510) and ends at y 840, so the feet have 290 pixels
// above them and 40 below.
constexpr int kCellLeft = kFeetX - kCellW / 2, kCellTop = kFeetY - kCellH + 40;

// Draws one skeleton's whole strip and returns 0, or 1 when the skeleton can't be loaded or the
// PNG can't be saved, so the caller can OR the results together.
int Strip(const std::string& name, const std::filesystem::path& out, int frames) {
  anim::ParsedSkeleton parsed = anim::SkeletonLibrary::Load("Skeletons/" + name);
  if (!parsed.data) {
    std::fprintf(stderr, "%s\n", parsed.error.c_str());
    return 1;
  }
  // These point into `parsed`, which must stay alive and unchanged until the last row is drawn.
  std::vector<const anim::AnimationData*> animations;
  for (const auto& a : parsed.data->animations) animations.push_back(&a);

  // Each frame is drawn on a full 720x1280 canvas in plain memory; the software renderer leaves
  // its pixels in `target`, where the cell can be cut out with a blit.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
  SDL_Surface* strip = SDL_CreateRGBSurfaceWithFormat(0, kCellW * frames,
                                                      kCellH * static_cast<int>(animations.size()),
                                                      32, SDL_PIXELFORMAT_ARGB8888);
  {
    // The inner block ends the lives of the world and the renderer before the SDL renderer beneath
    // them is destroyed.
    Renderer renderer(sdl, Renderer::Frames::kWhole);
    World world;
    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& backdrop = world.CreateObject("Night", &canvas);
    backdrop.transform().SetSizeDelta({720, 1280});
    nlohmann::json solid = {{"solid", true}, {"color", "#1c1942ff"}};
    Properties properties(solid);
    backdrop.AddComponent<Image>()->Configure(properties);
    GameObject& label = world.CreateObject("Label", &canvas);
    label.transform().SetSizeDelta({kCellW - 16.f, 40});
    // Anchored positions count upwards from the canvas centre at y 640, so this is 640 - 510 - 24
    // = 106, which puts the caption 24 pixels below the cell's top edge.
    label.transform().SetAnchoredPosition({0, 640.f - kCellTop - 24});
    Label* text = label.AddComponent<Label>();
    TextStyle style;
    style.size = 20;
    text->SetStyle(style);
    text->SetColor({0.9f, 0.88f, 1, 1});
    GameObject& object = world.CreateObject(name, &canvas);
    object.transform().SetAnchoredPosition({0, 640.f - kFeetY});
    auto* skeleton = object.AddComponent<anim::SkeletonAnimation>();
    skeleton->SetSkeleton("Skeletons/" + name);
    anim::AnimationState* state = skeleton->State();
    // No mixing time, so a row's first pose isn't blended with the previous row's animation.
    state->SetMixSeconds(0);
    for (size_t row = 0; row < animations.size(); ++row) {
      const anim::AnimationData& a = *animations[row];
      for (int col = 0; col < frames; ++col) {
        // Spreads the columns from the first pose to the last, both included: 8 frames of a 1.4 s
        // animation fall 0.2 s apart. The max keeps a single frame from dividing by zero.
        double t = a.duration * col / std::max(1, frames - 1);
        // Each cell restarts the animation and advances it once by `t`, so `t` is a time from the
        // start and not a step from the previous cell.
        state->ClearTracks();
        state->SetAnimation(0, a.name, false);
        state->Update(t);
        char caption[96];
        std::snprintf(caption, sizeof caption, "%s %.2fs", a.name.c_str(), t);
        text->SetText(caption);
        renderer.Draw(world, {0, 0, 720, 1280});
        // Both rectangles are rebuilt for every cell because SDL writes the clipped result back
        // into the destination one.
        SDL_Rect from{kCellLeft, kCellTop, kCellW, kCellH};
        SDL_Rect to{col * kCellW, static_cast<int>(row) * kCellH, kCellW, kCellH};
        SDL_BlitSurface(target, &from, strip, &to);
      }
    }
  }
  std::filesystem::create_directories(out);
  std::string file = (out / (name + ".png")).string();
  int status = IMG_SavePNG(strip, file.c_str()) == 0 ? 0 : 1;
  if (status == 0) std::printf("%s\n", file.c_str());
  SDL_FreeSurface(strip);
  // The renderer goes before the surface it draws into.
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(target);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path assets = MIRUMOA_ASSET_DIR, out = "/tmp/mirumoa_strips";
  int frames = 8;
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--assets" && i + 1 < argc)
      assets = argv[++i];
    else if (arg == "--out" && i + 1 < argc)
      out = argv[++i];
    else if (arg == "--frames" && i + 1 < argc)
      frames = std::max(2, std::atoi(argv[++i]));
    else
      names.push_back(arg);
  }
  // Must come before the first Strip, which loads its skeleton by a path relative to this root.
  SetAssetRoot(assets);
  Screen::SetSize({720, 1280});
  // A failure here is only reported, and the strips are still drawn.
  if (TTF_Init() != 0) std::fprintf(stderr, "no text: %s\n", TTF_GetError());
  if (names.empty()) {
    for (const auto& entry : std::filesystem::directory_iterator(assets / "Skeletons"))
      if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting makes every run go through the skeletons in the same
    // order.
    std::sort(names.begin(), names.end());
  }
  int status = 0;
  // A skeleton that fails doesn't stop the others, but the exit status is then 1.
  for (const std::string& name : names) status |= Strip(name, out, frames);
  return status;
}
