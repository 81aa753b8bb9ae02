/*
 * Checks clip opening and decoding against real files on disk, once with a shipped asset and once
 * with small files written for the purpose. Each test sets the asset root before its first Open,
 * since clips are named by resource path. The first follows the decoder forward to the last frame
 * and back to frame 0; the second separates what Open refuses from what fails only when a frame is
 * asked for.
 */
#include "engine/video/video_clip.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/device/asset_path.h"
#include "tests/support/logged_errors.h"

namespace engine {
namespace {

TEST(VideoClip, TheShippedClipDecodesInOrderAndRewindsForAnEarlierFrame) {
  SetAssetRoot(MIRUMOA_ASSET_DIR);
  std::string error;
  std::unique_ptr<VideoClip> clip = VideoClip::Open("Clips/NightGarden", error);
  ASSERT_NE(clip, nullptr) << error;
  EXPECT_EQ(clip->Width(), 520);
  EXPECT_EQ(clip->Height(), 380);
  EXPECT_EQ(clip->FrameCount(), 180);
  EXPECT_EQ(clip->FramesPerSecond(), 30);
  EXPECT_EQ(clip->DecodedFrame(), -1) << "opening decodes nothing";

  SDL_Surface* first = clip->Frame(0);
  ASSERT_NE(first, nullptr);
  // Copied out because the clip keeps a single picture, so decoding later frames may overwrite
  // these pixels.
  std::vector<uint8_t> firstPixels(static_cast<uint8_t*>(first->pixels),
                                   static_cast<uint8_t*>(first->pixels) + first->pitch * first->h);
  ASSERT_NE(clip->Frame(179), nullptr);
  EXPECT_EQ(clip->DecodedFrame(), 179);
  SDL_Surface* again = clip->Frame(0);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(clip->DecodedFrame(), 0);
  EXPECT_EQ(std::memcmp(again->pixels, firstPixels.data(), firstPixels.size()), 0);
  EXPECT_EQ(clip->Frame(180), nullptr) << "past the end";
}

TEST(VideoClip, AFileThatIsNoClipOfOursIsRefusedWithItsReason) {
  ExpectLoggedError("Clips/Short.ivf: cannot decode frame 0");
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("clip_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir / "Clips");
  SetAssetRoot(dir);
  // Builds the 32-byte IVF header, numbers low byte first: 8, 2 is 8 + 2 * 256 = 520 wide and 124,
  // 1 is 380 high. The zeros are appended as chars because a string literal would end at the first
  // one. `frames` fills one byte, so it must stay below 256.
  auto header = [](const char* fourcc, int frames) {
    std::string h = std::string("DKIF") + '\0' + '\0' + ' ' + '\0' + fourcc;
    const unsigned char rest[] = {
        8, 2, 124, 1, 30, 0, 0, 0, 1, 0, 0, 0, static_cast<unsigned char>(frames),
        0, 0, 0,   0, 0,  0, 0};
    return h + std::string(reinterpret_cast<const char*>(rest), sizeof rest);
  };
  const std::pair<std::string, const char*> cases[] = {
      {"RIFF....WAVE", "not an IVF"},
      {header("H264", 10), "neither VP8 nor VP9"},
      {header("VP80", 0), "no size, frames or frame rate"},
  };
  for (const auto& [bytes, reason] : cases) {
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // Open reads them.
    std::ofstream(dir / "Clips/Bad.ivf", std::ios::binary) << bytes;
    std::string error;
    EXPECT_EQ(VideoClip::Open("Clips/Bad", error), nullptr);
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
  std::string error;
  EXPECT_EQ(VideoClip::Open("Clips/Missing", error), nullptr);
  EXPECT_NE(error.find("Clips/Missing"), std::string::npos) << error;
  // Frames cut short: a clear failure on the first frame, not a crash.
  std::ofstream(dir / "Clips/Short.ivf", std::ios::binary) << header("VP80", 3) << "\x40";
  // Opens despite the single byte after the header, because Open reads no frames.
  std::unique_ptr<VideoClip> shortClip = VideoClip::Open("Clips/Short", error);
  ASSERT_NE(shortClip, nullptr);
  EXPECT_EQ(shortClip->Frame(0), nullptr);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
