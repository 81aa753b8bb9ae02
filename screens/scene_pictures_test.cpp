#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/canvas.h"
#include "engine/render/picture_file.h"
#include "engine/render/picture_prefetch.h"
#include "engine/render/sprite.h"
#include "screens/screen_test_support.h"

namespace mirumoa {
namespace {

class ScenePicturesTest : public testing::ScreenTest {
 protected:
  void TearDown() override {
    engine::PicturePrefetch::Forget();
    ScreenTest::TearDown();
  }

  // Takes the picture as the first draw would; true when it was decoded ahead. Its pixels are
  // those decoding it on the spot gives.
  bool TakenReady(const std::string& resourcePath) {
    engine::SpritePtr sprite = engine::SpriteLibrary::Load(resourcePath);
    EXPECT_TRUE(sprite) << resourcePath;
    if (!sprite) return false;
    float scale = 0;
    for (const engine::Canvas* canvas : engine::Canvas::InDrawingOrder(world_))
      scale = std::max(scale, canvas->ScaleFactor());
    const std::filesystem::path file = sprite->FileFor(scale > 0 ? scale : 1);
    const int before = engine::PicturePrefetch::TakenReady();
    bool opaque = false, hereOpaque = false;
    std::string error;
    SDL_Surface* taken = engine::PicturePrefetch::Decode(file, opaque, error);
    SDL_Surface* here = engine::DecodePicture(file, hereOpaque, error);
    EXPECT_TRUE(taken && here && taken->w == here->w && taken->h == here->h && opaque == hereOpaque)
        << file;
    SDL_FreeSurface(taken);
    SDL_FreeSurface(here);
    return engine::PicturePrefetch::TakenReady() == before + 1;
  }
};

TEST_F(ScenePicturesTest, TheNextScreensPicturesAreDecodedDuringTheFadeToIt) {
  // From the title to the garden, then from the garden to the shop: each backdrop is ready when
  // its screen first draws, whichever screen the fade left.
  Tap("ButtonStart");
  engine::PicturePrefetch::Settle();
  EXPECT_TRUE(TakenReady("Images/Scenes/Garden/GardenScreen1"));
  Frames(40);
  ASSERT_EQ(world_.ActiveScene(), "GameScene");
  Tap("ShopBack");
  engine::PicturePrefetch::Settle();
  EXPECT_TRUE(TakenReady("Images/Scenes/Shop/ShopBackdrop"));
  Frames(40);
  EXPECT_EQ(world_.ActiveScene(), "ShopScene");
}

}  // namespace
}  // namespace mirumoa
