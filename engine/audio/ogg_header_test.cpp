#include "engine/audio/ogg_header.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/wav_header.h"
#include "engine/save/test_folder.h"

namespace engine {
namespace {

// The driver's `clip` answer and the music's loop timing come from this header: the built music
// must tell the same length as the WAV it was encoded from, to the frame.
TEST(OggVorbisHeader, TheBuiltMusicKeepsTheLengthOfItsSource) {
  const std::filesystem::path ogg = std::string(MIRUMOA_ASSET_DIR) + "/Sounds/BGM/game.ogg";
  const std::filesystem::path wav = std::string(MIRUMOA_SYNTH_DIR) + "/Sounds/BGM/game.wav";
  if (!std::filesystem::exists(ogg)) GTEST_SKIP() << "no built music at " << ogg;
  std::optional<WavHeader> encoded = ReadOggVorbisHeader(ogg);
  std::optional<WavHeader> source = ReadWavHeader(wav);
  ASSERT_TRUE(encoded && source);
  EXPECT_EQ(encoded->sampleRate, source->sampleRate);
  EXPECT_EQ(encoded->channels, source->channels);
  EXPECT_EQ(encoded->frames, source->frames);
}

TEST(OggVorbisHeader, DamagedFilesAreRefused) {
  const std::filesystem::path ogg = std::string(MIRUMOA_ASSET_DIR) + "/Sounds/BGM/game.ogg";
  if (!std::filesystem::exists(ogg)) GTEST_SKIP() << "no built music at " << ogg;
  const std::string bytes = ReadBytes(ogg);
  std::string notVorbis = bytes;
  notVorbis[29] = 'X';  // "\x01vorbis" spelt otherwise
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"a WAV file", "RIFF\x24\x00\x00\x00WAVEfmt and the rest of a header"},
      {"another codec", notVorbis},
      {"cut before its last page", bytes.substr(0, bytes.size() / 2)},
  };
  TestFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto file = folder / "bad.ogg";
    WriteBytes(file, c.bytes);
    EXPECT_FALSE(ReadOggVorbisHeader(file).has_value());
  }
  EXPECT_FALSE(ReadOggVorbisHeader(folder / "missing.ogg").has_value());
}

}  // namespace
}  // namespace engine
