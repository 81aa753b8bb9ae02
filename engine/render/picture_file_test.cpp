/*
 * Writes pictures into a temporary folder and reads them back through the header reader and the
 * decoder, comparing sizes, pixels and the opaque flag. Generated gradients serve for packed and
 * PNG files, altered copies of a good packed file for the refusals, and the built assets for WebP,
 * a test that skips itself when there are none. Halving is checked against worked-out pixels. The
 * last test goes through SpriteLibrary, to see which of several files for one name is used at
 * which screen scale.
 */
#include "engine/render/picture_file.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/device/asset_path.h"
#include "engine/render/sprite.h"
#include "engine/save/test_folder.h"

namespace engine {
namespace {

struct FreeSurface {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// Every pixel different, so a shifted row or swapped channel shows; alpha as given.
Surface Gradient(int w, int h, bool withHoles) {
  Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) {
      Uint32 alpha = withHoles && (x + y) % 3 == 0 ? (x * 40) & 0xff : 0xff;
      // Red and green stay within their bytes for the sizes used here: at most 36 x 7 = 252 and 22
      // x 11 = 242 for a 37 x 23 picture. A larger one could spill into the neighbouring channel.
      row[x] = alpha << 24 | Uint32(x * 7) << 16 | Uint32(y * 11) << 8 | Uint32(x ^ y);
    }
  }
  return s;
}

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
  if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
  // Compared row by row over the visible bytes only, as the padding after a row is not part of the
  // picture. Colour under transparent pixels counts too.
  for (int y = 0; y < a->h; ++y)
    if (SDL_memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch,
                   static_cast<Uint8*>(b->pixels) + y * b->pitch, size_t(a->w) * 4) != 0)
      return false;
  return true;
}

Surface Decode(const std::filesystem::path& file, bool& opaque, std::string& error) {
  return Surface(DecodePicture(file, opaque, error));
}

TEST(PictureFile, PackedPixelsComeBackExactlyAndTellWhetherTheyAreOpaque) {
  TestFolder folder;
  for (bool holes : {true, false}) {
    SCOPED_TRACE(holes ? "with transparent pixels" : "opaque");
    Surface original = Gradient(37, 23, holes);  // an odd width: rows are not word-aligned
    const auto file = folder / "picture.pixels";
    ASSERT_EQ(WritePackedPicture(original.get(), file), std::nullopt);

    std::optional<PictureHeader> header = ReadPictureHeader(file);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, 37);
    EXPECT_EQ(header->height, 23);
    EXPECT_EQ(header->opaque, !holes);

    // Starts as the wrong answer, so a decode that leaves the flag untouched fails the check
    // below.
    bool opaque = holes;
    std::string error;
    Surface decoded = Decode(file, opaque, error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_TRUE(SamePixels(decoded.get(), original.get()));
    EXPECT_EQ(opaque, !holes);
  }
}

TEST(PictureFile, PngsAreReadTooAndOneWithoutAlphaIsOpaque) {
  TestFolder folder;
  Surface rgba = Gradient(8, 5, true);
  // Converting to three bytes a pixel drops the alpha, so the second file is written without an
  // alpha channel.
  Surface rgb(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGB24, 0));
  ASSERT_EQ(IMG_SavePNG(rgba.get(), (folder / "rgba.png").c_str()), 0) << SDL_GetError();
  ASSERT_EQ(IMG_SavePNG(rgb.get(), (folder / "rgb.png").c_str()), 0) << SDL_GetError();

  ASSERT_TRUE(ReadPictureHeader(folder / "rgba.png"));
  EXPECT_EQ(ReadPictureHeader(folder / "rgba.png")->width, 8);
  bool opaque = true;
  std::string error;
  Surface decoded = Decode(folder / "rgba.png", opaque, error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_TRUE(SamePixels(decoded.get(), rgba.get()));
  EXPECT_FALSE(opaque);
  // The flag is still false from the picture before, so this decode has to set it itself.
  EXPECT_TRUE(Decode(folder / "rgb.png", opaque, error));
  EXPECT_TRUE(opaque);
}

TEST(PictureFile, DamagedFilesAreRefusedWithAReason) {
  TestFolder folder;
  Surface original = Gradient(16, 16, true);
  const auto good = folder / "good.pixels";
  ASSERT_EQ(WritePackedPicture(original.get(), good), std::nullopt);
  const std::string bytes = ReadBytes(good);
  std::string huge = bytes;
  // Byte 7 is the top byte of the little-endian width, which becomes more than two billion; the
  // header alone is enough to refuse it.
  huge[7] = '\x7f';  // width beyond any screen
  std::string bigger = bytes;
  // Byte 8 is the low byte of the height: 16 rows become 32. That is a possible size, so the
  // header reads, but the block yields 1024 bytes where 2048 are expected.
  bigger[8] = '\x20';  // more rows than the block holds

  // `headerReads` separates damage visible in the first bytes from damage that only unpacking
  // finds. The PNG case has just the 24 bytes needed to read a size, but its letters make an
  // impossible one.
  const struct {
    const char* what;
    std::string bytes;
    bool headerReads;
  } cases[] = {
      {"empty", "", false},
      {"neither kind", "GIF89a and some more bytes to fill a header", false},
      {"header alone", bytes.substr(0, 16), true},
      {"cut short", bytes.substr(0, bytes.size() / 2), true},
      {"absurd width", huge, false},
      {"size not matching the pixels", bigger, true},
      {"PNG signature, no image", std::string("\x89PNG\r\n\x1a\n") + std::string(16, 'x'), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto file = folder / "bad.pixels";
    WriteBytes(file, c.bytes);
    EXPECT_EQ(ReadPictureHeader(file).has_value(), c.headerReads);
    bool opaque = true;
    std::string error;
    EXPECT_FALSE(Decode(file, opaque, error));
    EXPECT_FALSE(error.empty());
  }
  bool opaque = false;
  std::string error;
  EXPECT_FALSE(Decode(folder / "missing.pixels", opaque, error));
  EXPECT_EQ(error, "cannot read it");
}

// The build's pictures are WebP files: what their first chunk says (size, and whether any pixel
// lets light through, which decides between copying and blending) must be what they decode to.
TEST(PictureFile, EveryBuiltWebpHeaderTellsItsSizeAndTransparency) {
  std::set<std::string> kinds;
  int pictures = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(MIRUMOA_ASSET_DIR)) {
    if (entry.path().extension() != kPictureExtension) continue;
    SCOPED_TRACE(entry.path().string());
    ++pictures;
    std::optional<PictureHeader> header = ReadPictureHeader(entry.path());
    ASSERT_TRUE(header.has_value());
    // Bytes 12 to 15 hold the first chunk's name, collected to see below that both kinds of
    // compression were met.
    kinds.insert(ReadBytes(entry.path()).substr(12, 4));
    bool opaque = false;
    std::string error;
    Surface pixels = Decode(entry.path(), opaque, error);
    ASSERT_TRUE(pixels) << error;
    EXPECT_EQ(pixels->w, header->width);
    EXPECT_EQ(pixels->h, header->height);
    // For a WebP the decoder takes this flag from the header too, so the check that does not
    // depend on it is the scan of the pixels below.
    EXPECT_EQ(opaque, header->opaque);
    bool everyPixelOpaque = true;
    for (int y = 0; y < pixels->h && everyPixelOpaque; ++y) {
      const auto* row =
          reinterpret_cast<const Uint32*>(static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch);
      for (int x = 0; x < pixels->w && everyPixelOpaque; ++x)
        everyPixelOpaque = row[x] >> 24 == 255;
    }
    // Holds both ways: a header that claims transparency for a picture with none fails as well,
    // since it would be blended for nothing.
    EXPECT_EQ(header->opaque, everyPixelOpaque);
  }
  if (pictures == 0) GTEST_SKIP() << "no built pictures in " << MIRUMOA_ASSET_DIR;
  // Lossy backdrops and lossless art both.
  EXPECT_THAT(kinds, testing::IsSupersetOf({"VP8 ", "VP8L"}));
}

TEST(PictureFile, HalvingWeighsByOpacitySoHiddenColoursDoNotDarkenEdges) {
  // Three columns (the odd one averages with itself) and two rows: an opaque red beside a
  // transparent black, a half-opaque white column, and a block of one colour.
  Surface picture(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888));
  const Uint32 pixels[2][3] = {{0xFFFF0000, 0x00000000, 0x80FFFFFF},
                               {0xFFFF0000, 0x00000000, 0x80FFFFFF}};
  for (int y = 0; y < 2; ++y)
    SDL_memcpy(static_cast<Uint8*>(picture->pixels) + y * picture->pitch, pixels[y], 12);
  Surface half(HalvePicture(picture.get()));
  ASSERT_TRUE(half);
  ASSERT_EQ(half->w, 2);
  ASSERT_EQ(half->h, 1);
  // The first result mixes two opaque and two clear pixels: alpha 510 in all, rounded to 128, or
  // 0x80. The second takes column 2 twice in both rows, so its alpha of 0x80 and its white come
  // out unchanged.
  const auto* row = static_cast<const Uint32*>(half->pixels);
  EXPECT_EQ(row[0], 0x80FF0000u);  // still red, half as opaque: not a dark red
  EXPECT_EQ(row[1], 0x80FFFFFFu);

  Surface gradient = Gradient(37, 23, true);
  Surface halfGradient(HalvePicture(gradient.get()));
  ASSERT_TRUE(halfGradient);
  EXPECT_EQ(halfGradient->w, 19);
  EXPECT_EQ(halfGradient->h, 12);
}

TEST(SpriteLibrary, APictureInBothKindsIsOneSpriteTakenFromThePackedFile) {
  TestFolder folder;
  const auto atlas = folder.path() / "Images" / "Atlas";
  std::filesystem::create_directories(atlas);
  // Two sizes, so that a sprite's width tells which file it came from: 6 is the packed one, 4 the
  // PNG.
  Surface small = Gradient(4, 2, true), large = Gradient(6, 4, true);
  ASSERT_EQ(IMG_SavePNG(small.get(), (atlas / "Both.png").c_str()), 0);
  ASSERT_EQ(WritePackedPicture(large.get(), atlas / "Both.pixels"), std::nullopt);
  ASSERT_EQ(IMG_SavePNG(small.get(), (atlas / "OnlyPng.png").c_str()), 0);
  // A canvas-size copy of another kind than its PNG. It must neither count as a sprite of its own
  // nor be used for `OnlyPng`.
  ASSERT_EQ(WritePackedPicture(small.get(), atlas / "OnlyPng@1x.pixels"), std::nullopt);
  SetAssetRoot(folder.path());
  SpriteLibrary::Forget();

  auto sprites = SpriteLibrary::LoadFolder("Images/Atlas");
  EXPECT_THAT(sprites, testing::SizeIs(2));
  ASSERT_TRUE(sprites.contains("Both"));
  EXPECT_EQ(sprites["Both"]->PixelWidth(), 6);
  // Compares pointers: loading by path must give the very sprite the folder load made, not a
  // second one.
  EXPECT_EQ(SpriteLibrary::Load("Images/Atlas/Both"), sprites["Both"]);
  ASSERT_TRUE(sprites.contains("OnlyPng"));
  EXPECT_EQ(sprites["OnlyPng"]->File().extension(), ".png");
  // A screen at the canvas size gets the copy of the same kind beside the file where there is one
  // (here of another size, to tell it apart), else the full pixels halved; a larger screen the
  // full ones.
  ASSERT_EQ(WritePackedPicture(small.get(), atlas / "Both@1x.pixels"), std::nullopt);
  // The copy was written after the sprites were loaded, so it has to be found when the pixels are
  // asked for.
  SDL_Surface* copy = sprites["Both"]->PixelsFor(1);
  ASSERT_TRUE(copy);
  EXPECT_EQ(std::pair(copy->w, copy->h), std::pair(4, 2));
  SDL_Surface* halved = sprites["OnlyPng"]->PixelsFor(1);
  ASSERT_TRUE(halved);
  // The 4 x 2 PNG halved. Had the packed copy beside it been taken, the size would be 4 x 2.
  EXPECT_EQ(std::pair(halved->w, halved->h), std::pair(2, 1));
  EXPECT_EQ(sprites["Both"]->PixelsFor(1.5f)->w, 6);
  SpriteLibrary::Forget();
}

}  // namespace
}  // namespace engine
