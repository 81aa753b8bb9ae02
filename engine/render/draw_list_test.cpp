#include "engine/render/draw_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr SDL_Point kSize{200, 300};

DrawCommand Fill(float x, float y, float w, float h, Uint8 alpha = 255) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::kFill;
  c.destination = {x, y, w, h};
  c.color = {200, 100, 50, alpha};
  c.blend = SDL_BLENDMODE_BLEND;
  SetBounds(c);
  return c;
}

MATCHER_P4(IsRect, x, y, w, h, "") {
  return arg.x == x && arg.y == y && arg.w == w && arg.h == h;
}

TEST(DrawListDamage, IsWhatChangedAndNoMore) {
  const std::vector<DrawCommand> still = {Fill(0, 0, 200, 300), Fill(10, 10, 20, 20),
                                          Fill(100, 200, 30, 30)};
  EXPECT_THAT(Damage(still, still, kSize), IsEmpty());

  // A twinkle: the same place, another strength.
  std::vector<DrawCommand> twinkled = still;
  twinkled[1] = Fill(10, 10, 20, 20, 128);
  EXPECT_THAT(Damage(still, twinkled, kSize), ElementsAre(IsRect(9, 9, 22, 22)));

  // A firefly moved away: where it was and where it is, apart.
  std::vector<DrawCommand> moved = still;
  moved[1] = Fill(60, 10, 20, 20);
  EXPECT_THAT(Damage(still, moved, kSize),
              ElementsAre(IsRect(9, 9, 22, 22), IsRect(59, 9, 22, 22)));

  // Moved a little: the two overlap, and become one rectangle.
  moved[1] = Fill(15, 10, 20, 20);
  EXPECT_THAT(Damage(still, moved, kSize), ElementsAre(IsRect(9, 9, 27, 22)));

  // A clip picture's new frame in the same texture.
  std::vector<DrawCommand> played = still;
  played[2].textureVersion = 1;
  EXPECT_THAT(Damage(still, played, kSize), ElementsAre(IsRect(99, 199, 32, 32)));

  // A twinkle over the corner of a stretched picture: all of the picture, which a software
  // renderer samples from where the clip starts.
  DrawCommand stretched;
  stretched.kind = DrawCommand::Kind::kCopy;
  stretched.source = {0, 0, 10, 10};
  stretched.destination = {40, 100, 50, 50};
  SetBounds(stretched);
  const std::vector<DrawCommand> withPicture = {still[0], stretched, Fill(35, 95, 10, 10)};
  std::vector<DrawCommand> twinkledOver = withPicture;
  twinkledOver[2] = Fill(35, 95, 10, 10, 128);
  EXPECT_THAT(Damage(withPicture, twinkledOver, kSize), ElementsAre(IsRect(34, 94, 57, 57)));

  // Something came or went, or most of the screen changed: all of it.
  std::vector<DrawCommand> opened = still;
  opened.push_back(Fill(50, 50, 10, 10));
  EXPECT_THAT(Damage(still, opened, kSize), ElementsAre(IsRect(0, 0, 200, 300)));
  std::vector<DrawCommand> faded = still;
  faded[0] = Fill(0, 0, 200, 300, 100);
  EXPECT_THAT(Damage(still, faded, kSize), ElementsAre(IsRect(0, 0, 200, 300)));
}

TEST(DrawListDamage, AClippedCommandDamagesOnlyInsideItsClip) {
  DrawCommand row = Fill(0, 0, 200, 40);
  row.clip = SDL_Rect{0, 20, 200, 100};
  SetBounds(row);
  DrawCommand dimmer = row;
  dimmer.color.a = 10;
  EXPECT_THAT(Damage({row}, {dimmer}, kSize), ElementsAre(IsRect(0, 20, 200, 21)));
}

// The kept frame redrawn in its damaged rectangles must equal the new frame drawn whole: a
// rectangle not cleared first, or a command's state left to the one before, would show here.
TEST(DrawListReplay, RedrawingTheDamageEqualsDrawingTheFrameWhole) {
  SDL_Surface* kept =
      SDL_CreateRGBSurfaceWithFormat(0, kSize.x, kSize.y, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* whole =
      SDL_CreateRGBSurfaceWithFormat(0, kSize.x, kSize.y, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* keptRenderer = SDL_CreateSoftwareRenderer(kept);
  SDL_Renderer* wholeRenderer = SDL_CreateSoftwareRenderer(whole);
  ASSERT_TRUE(keptRenderer && wholeRenderer) << SDL_GetError();
  SDL_Surface* spark = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(spark, nullptr, 0x80FFFFFF);
  SDL_Texture* keptSpark = SDL_CreateTextureFromSurface(keptRenderer, spark);
  SDL_Texture* wholeSpark = SDL_CreateTextureFromSurface(wholeRenderer, spark);
  SDL_SetTextureBlendMode(keptSpark, SDL_BLENDMODE_BLEND);
  SDL_SetTextureBlendMode(wholeSpark, SDL_BLENDMODE_BLEND);

  auto frame = [](SDL_Texture* sparkTexture, float sparkX, Uint8 sparkAlpha, Uint8 glow) {
    DrawCommand copy;
    copy.kind = DrawCommand::Kind::kCopy;
    copy.texture = sparkTexture;
    copy.source = {0, 0, 8, 8};
    copy.destination = {sparkX, 40, 8, 8};
    copy.color = {255, 255, 255, sparkAlpha};
    copy.blend = SDL_BLENDMODE_BLEND;
    SetBounds(copy);
    return std::vector<DrawCommand>{Fill(0, 0, 200, 300), Fill(20, 20, 60, 60, glow), copy,
                                    Fill(150, 250, 10, 10)};
  };
  auto draw = [](SDL_Renderer* renderer, const std::vector<DrawCommand>& commands,
                 const std::vector<SDL_Rect>& areas) {
    Redraw(renderer, commands, areas);
    SDL_RenderFlush(renderer);
  };
  const SDL_Rect all{0, 0, kSize.x, kSize.y};
  struct Case {
    const char* what;
    float sparkX;
    Uint8 sparkAlpha, glow;
  };
  std::vector<DrawCommand> before = frame(keptSpark, 30, 255, 90);
  draw(keptRenderer, before, {all});
  for (const Case& next : {Case{"the spark fades", 30, 120, 90}, Case{"it moves", 33.5f, 120, 90},
                           Case{"the glow under it brightens", 33.5f, 120, 160},
                           Case{"nothing changes", 33.5f, 120, 160}}) {
    SCOPED_TRACE(next.what);
    std::vector<DrawCommand> after = frame(keptSpark, next.sparkX, next.sparkAlpha, next.glow);
    draw(keptRenderer, after, Damage(before, after, kSize));
    draw(wholeRenderer, frame(wholeSpark, next.sparkX, next.sparkAlpha, next.glow), {all});
    EXPECT_EQ(0, std::memcmp(kept->pixels, whole->pixels, size_t(kept->pitch) * kSize.y));
    before = after;
  }
  SDL_DestroyTexture(keptSpark);
  SDL_DestroyTexture(wholeSpark);
  SDL_FreeSurface(spark);
  SDL_DestroyRenderer(keptRenderer);
  SDL_DestroyRenderer(wholeRenderer);
  SDL_FreeSurface(kept);
  SDL_FreeSurface(whole);
}

}  // namespace
}  // namespace engine
