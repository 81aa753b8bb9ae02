/*
 * Checks that an atlas is filled from a folder's pictures and looked up by exact name. Each test
 * writes its own files, builds an atlas over the folder and reads back the map, the sprites and
 * the log. The log is a shared queue that TakeLogLines empties, so stale lines have to be taken
 * before a check on new ones.
 */
#include "ui/atlas_sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui/framework_test_support.h"

namespace mirumoa {
namespace {

class AtlasSpriteTest : public testing::FrameworkTest {
 protected:
  // The header of a PNG of the given size: all the library reads until a sprite is drawn.
  void WritePng(const std::string& relative, unsigned char width, unsigned char height) {
    // PNG stores sizes as four big-endian bytes; only the last is filled, which limits these
    // pictures to 255 pixels a side.
    const unsigned char header[24] = {0x89, 'P', 'N', 'G',   '\r', '\n', 0x1a, '\n',
                                      0,    0,   0,   13,    'I',  'H',  'D',  'R',
                                      0,    0,   0,   width, 0,    0,    0,    height};
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    Write(relative, std::string(reinterpret_cast<const char*>(header), sizeof header));
  }
};

TEST_F(AtlasSpriteTest, FindsSpritesByExactNameAndLogsMisses) {
  WritePng("Images/ObjectTexture/Item1.png", 4, 4);
  WritePng("Images/ObjectTexture/Seed12.png", 8, 2);
  Write("Images/ObjectTexture/notes.txt", "not a picture");
  AtlasSprite atlas("Images/ObjectTexture");
  EXPECT_EQ(atlas.spriteDic.size(), 2u);
  ASSERT_NE(atlas.GetSprite("Item1"), nullptr);
  EXPECT_EQ(atlas.GetSprite("Seed12")->PixelWidth(), 8);
  engine::TakeLogLines();

  // Near misses: a padded number, a name sharing only part of "Seed12", and a real name with its
  // extension.
  for (const char* missing : {"Item01", "Seed2", "Item1.png"}) {
    EXPECT_EQ(atlas.GetSprite(missing), nullptr) << missing;
    EXPECT_THAT(engine::TakeLogLines(),
                ::testing::ElementsAre(std::string("以下のspriteが見つかりません: ") + missing));
  }
}

TEST_F(AtlasSpriteTest, AMissingFolderGivesAnEmptyAtlas) {
  AtlasSprite atlas("Images/Nowhere");
  EXPECT_TRUE(atlas.spriteDic.empty());
  EXPECT_EQ(atlas.GetSprite("Seed1"), nullptr);
}

}  // namespace
}  // namespace mirumoa
