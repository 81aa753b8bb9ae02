/*
 * Checks that pictures decoded ahead of time are the same, pixel for pixel, as pictures decoded
 * when asked for, and that replacing or dropping batches harms nothing. The prefetcher is used
 * through static calls, so its state outlives a test: the fixture clears it before and after each
 * one, and the tests compare differences of its running count, not the count itself. The tests go
 * from single files, through batches replaced in quick succession, to a whole frame drawn in
 * software with and without prefetching.
 */
#include "engine/render/picture_prefetch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/asset_path.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/picture_file.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

const std::filesystem::path kAssets = MIRUMOA_ASSET_DIR;

// A lossy backdrop, lossless art with transparency, packed pixels, and a file that is not there.
const std::vector<std::filesystem::path> kPictures = {
    kAssets / "Images/Scenes/Garden/GardenScreen1@1x.webp",
    kAssets / "Images/GenericUITexture/ButtonClose@1x.webp",
    kAssets / "Images/GenericUITexture/Sparkle@1x.pixels",
    kAssets / "Images/Scenes/Shop/ShopBackdrop@1x.webp",
    kAssets / "Images/NoSuchPicture.webp",
};

// Two null surfaces count as equal, so a picture that fails both ways still matches. Rows are
// compared one at a time, since each surface has its own pitch and the bytes past a row's width
// mean nothing. Four bytes a pixel are assumed: a 100-pixel row compares 400 bytes.
bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
  if (!a || !b) return a == b;
  if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                    static_cast<const char*>(b->pixels) + y * b->pitch, size_t(a->w) * 4) != 0)
      return false;
  return true;
}

class PicturePrefetchTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kPictures[0]))
      GTEST_SKIP() << "no built pictures in " << MIRUMOA_ASSET_DIR;
    // A test that ran earlier in the process may have left finished pictures behind, and taking
    // one of those would change the counts below.
    PicturePrefetch::Forget();
  }
  void TearDown() override { PicturePrefetch::Forget(); }
};

TEST_F(PicturePrefetchTest, HandsOverWhatDecodingOnTheSpotGives) {
  PicturePrefetch::Start(kPictures);
  // Without this wait, a file the worker had not started would be decoded on the spot, and the
  // count below would fall short.
  PicturePrefetch::Settle();
  const int before = PicturePrefetch::TakenReady();
  for (const auto& file : kPictures) {
    SCOPED_TRACE(file.filename().string());
    bool readyOpaque = false, hereOpaque = false;
    std::string readyError, hereError;
    SDL_Surface* ready = PicturePrefetch::Decode(file, readyOpaque, readyError);
    SDL_Surface* here = DecodePicture(file, hereOpaque, hereError);
    EXPECT_TRUE(SamePixels(ready, here));
    EXPECT_EQ(readyOpaque, hereOpaque);
    EXPECT_EQ(readyError, hereError);
    // Failure must come for the missing file and for no other, so a null result is tied to its
    // name.
    EXPECT_EQ(ready == nullptr, file.filename() == "NoSuchPicture.webp");
    SDL_FreeSurface(ready);
    SDL_FreeSurface(here);
  }
  EXPECT_EQ(PicturePrefetch::TakenReady() - before, int(kPictures.size()))
      << "every one was decoded ahead, the missing file's failure too";

  // Taken once, a picture is not kept: asked again, it is decoded again.
  bool opaque = false;
  std::string error;
  // The first request emptied the slot, so this one decodes on the spot: the pixels come back but
  // the count stays at five.
  SDL_Surface* again = PicturePrefetch::Decode(kPictures[0], opaque, error);
  EXPECT_NE(again, nullptr);
  EXPECT_EQ(PicturePrefetch::TakenReady() - before, int(kPictures.size()));
  SDL_FreeSurface(again);
}

TEST_F(PicturePrefetchTest, ScreensChangingWhileItDecodesLoseNothingAndKeepNothing) {
  // A player tapping through screens faster than their pictures decode: each batch replaces the
  // one before while the worker is busy. Whatever is taken has the right pixels; what nobody
  // takes is freed (the sanitizer build reports a leak otherwise).
  bool opaque = false;
  std::string error;
  SDL_Surface* reference = DecodePicture(kPictures[3], opaque, error);
  ASSERT_NE(reference, nullptr);
  for (int round = 0; round < 20; ++round) {
    PicturePrefetch::Start({kPictures[0], kPictures[1], kPictures[3]});
    // Picture 3 is in this second batch only in odd rounds. Of the rounds that take it, round 3
    // finds it in the current batch, while round 0 asks for one that only the replaced batch held;
    // both must give the reference pixels.
    PicturePrefetch::Start({kPictures[round % 2 ? 3 : 0], kPictures[2]});
    if (round % 3 == 0) {
      SDL_Surface* taken = PicturePrefetch::Decode(kPictures[3], opaque, error);
      EXPECT_TRUE(SamePixels(taken, reference)) << "round " << round;
      SDL_FreeSurface(taken);
    }
  }
  // An empty job puts the other kind of work in the queue too, before the last batch is dropped.
  PicturePrefetch::Ahead([] {});
  PicturePrefetch::Start({kPictures[0], kPictures[3]});
  PicturePrefetch::Forget();  // as a restart does, with the worker busy
  // With everything dropped, this wait must still return.
  PicturePrefetch::Settle();
  SDL_FreeSurface(reference);
}

TEST_F(PicturePrefetchTest, APicturePrefetchedDrawsAsOneDecodedAtItsFirstDraw) {
  Screen::SetSize({720, 1280});
  const std::filesystem::path assetRoot = AssetRoot();
  SetAssetRoot(kAssets);
  auto drawOnce = [](bool prefetched) {
    // Starts with no loaded sprites, so the second drawing cannot reuse anything the first one's
    // sprites hold.
    SpriteLibrary::Forget();
    World world;
    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    for (const char* path :
         {"Images/Scenes/Garden/GardenScreen1", "Images/GenericUITexture/ButtonClose"}) {
      GameObject& o = world.CreateObject(path, &canvas);
      Image* image = o.AddComponent<Image>();
      image->SetSprite(SpriteLibrary::Load(path));
      image->SetNativeSize();
    }
    if (prefetched) {
      PicturePrefetch::StartShown(world);
      PicturePrefetch::Settle();
    }
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    {
      // The inner scope ends the Renderer before its SDL renderer is destroyed, because its
      // destructor still has textures to free.
      Renderer renderer(sdl, Renderer::Frames::kWhole, target);
      renderer.Draw(world, {0, 0, 720, 1280});
    }
    SDL_DestroyRenderer(sdl);
    return target;
  };
  const int before = PicturePrefetch::TakenReady();
  SDL_Surface* prefetched = drawOnce(true);
  EXPECT_EQ(PicturePrefetch::TakenReady() - before, 2) << "both were ready at the first draw";
  PicturePrefetch::Forget();
  SDL_Surface* onTheSpot = drawOnce(false);
  // The count has not moved since the first drawing, which proves that the second one decoded its
  // own pictures and the comparison below is between two different routes.
  EXPECT_EQ(PicturePrefetch::TakenReady() - before, 2);
  EXPECT_TRUE(SamePixels(prefetched, onTheSpot));
  SDL_FreeSurface(prefetched);
  SDL_FreeSurface(onTheSpot);
  SpriteLibrary::Forget();
  // The asset root is shared by the process, so the one found at the start is put back for other
  // tests.
  SetAssetRoot(assetRoot);
}

}  // namespace
}  // namespace engine
