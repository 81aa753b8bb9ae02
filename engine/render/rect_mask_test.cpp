/*
 * Draws nested masks in software and reads single pixels back to see what was clipped. The fixture
 * builds one small tree (canvas, outer mask, inner mask, white square) and each test moves,
 * resizes or switches parts of it before asking about a pixel. Every such question redraws the
 * whole frame, so changes to the tree count at once. A unit is a pixel here, and y runs up in the
 * tree but down in the surface.
 */
#include "engine/render/rect_mask.h"

#include <gtest/gtest.h>

#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Draws into a 720 × 1280 surface: a 200 × 200 mask in the middle (x 260..460, y 540..740)
// holding a 400 × 400 white square, inside a second mask 100 units lower.
class RectMaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize({720, 1280});
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr) << SDL_GetError();
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(sdl_, nullptr) << SDL_GetError();
    renderer_.emplace(sdl_, Renderer::Frames::kWhole);
    GameObject& canvas = world_.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    outer_ = &world_.CreateObject("Outer", &canvas);
    outer_->transform().SetSizeDelta({720, 1280});
    outer_->transform().SetAnchoredPosition({0, -100});
    outerMask_ = outer_->AddComponent<RectMask>();
    // Off at first, so that the inner mask can be tested alone; the first test turns it on
    // halfway.
    outerMask_->SetEnabled(false);
    GameObject& inner = world_.CreateObject("Inner", outer_);
    inner.transform().SetSizeDelta({200, 200});
    // Cancels the outer object's shift of 100 down, which puts the inner mask's centre back at
    // pixel (360, 640).
    inner.transform().SetAnchoredPosition({0, 100});
    inner.AddComponent<RectMask>();
    GameObject& square = world_.CreateObject("Square", &inner);
    square.transform().SetSizeDelta({400, 400});
    nlohmann::json solid = {{"solid", true}};
    Properties p(solid);
    square.AddComponent<Image>()->Configure(p);
  }
  // The order matters: the Renderer frees its textures through the SDL renderer, which in turn
  // draws into the surface. The null checks cover a SetUp that stopped at a failed assertion.
  void TearDown() override {
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  bool Lit(int x, int y) {
    renderer_->Draw(world_, {0, 0, 720, 1280});
    auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    // The alpha byte is left out, since the cleared background is opaque black and would otherwise
    // count as lit.
    return (reinterpret_cast<const uint32_t*>(row)[x] & 0xffffff) != 0;
  }

  World world_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::optional<Renderer> renderer_;
  GameObject* outer_ = nullptr;
  RectMask* outerMask_ = nullptr;
};

TEST_F(RectMaskTest, ChildrenAreDrawnOnlyInsideEveryMaskAboveThem) {
  EXPECT_TRUE(Lit(360, 640));
  // The mask spans 360 - 100 = 260 to 460 across and 540 to 740 down; the first pixel of each
  // range is inside and the end is outside, so y 740 is dark.
  EXPECT_TRUE(Lit(260, 540)) << "the mask's own corner pixel";
  EXPECT_FALSE(Lit(259, 640)) << "left of the mask, inside the square";
  EXPECT_FALSE(Lit(360, 740)) << "below the mask";
  outer_->transform().SetSizeDelta({720, 200});  // its top edge now at y 640
  // The outer mask now covers y 640 to 840 and the inner one 540 to 740, so only 640 to 740
  // remains: 600 fails the outer, 760 the inner, and 700 passes both.
  outerMask_->SetEnabled(true);
  EXPECT_FALSE(Lit(360, 600)) << "clipped by the outer mask";
  EXPECT_TRUE(Lit(360, 700));
  EXPECT_FALSE(Lit(360, 760));
}

TEST_F(RectMaskTest, AChildOfAnObjectTheMaskHidesEntirelyStillShowsWhereItReaches) {
  // With the big square off, any lit pixel must come from the object added below.
  world_.Find("Square")->SetActive(false);
  GameObject& away = world_.CreateObject("Away", world_.Find("Inner"));
  away.transform().SetSizeDelta({50, 50});
  away.transform().SetAnchoredPosition({0, 400});  // far above the mask: not drawn at all
  GameObject& back = world_.CreateObject("Back", &away);
  back.transform().SetSizeDelta({40, 40});
  // The parent's centre is at y 640 - 400 = 240 and this shift brings the child back to 640,
  // covering y 620 to 660; that is why 640 is lit and 600 is not.
  back.transform().SetAnchoredPosition({0, -400});  // but its child is in the middle
  nlohmann::json solid = {{"solid", true}};
  Properties p(solid);
  back.AddComponent<Image>()->Configure(p);
  EXPECT_TRUE(Lit(360, 640));
  EXPECT_FALSE(Lit(360, 600));
}

}  // namespace
}  // namespace engine
