// Listens to the built sounds the way a player would notice faults: wrong lengths, a click where
// the music loops, effects louder than the music.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Wav {
  int rate = 0;
  std::vector<float> left, right;
  double Seconds() const { return double(left.size()) / rate; }
};

Wav Load(const std::string& resourcePath) {
  const std::string file = std::string(MIRUMOA_SYNTH_DIR) + "/" + resourcePath + ".wav";
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  Wav wav;
  if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &length)) {
    ADD_FAILURE() << file << ": " << SDL_GetError();
    return wav;
  }
  EXPECT_EQ(format.freq, 44100) << file;
  EXPECT_EQ(format.channels, 2) << file;
  EXPECT_EQ(format.format, AUDIO_S16LSB) << file;
  wav.rate = format.freq;
  std::vector<int16_t> samples(length / 2);
  std::memcpy(samples.data(), bytes, samples.size() * 2);
  SDL_FreeWAV(bytes);
  for (size_t i = 0; i + 1 < samples.size(); i += 2) {
    wav.left.push_back(samples[i] / 32768.0f);
    wav.right.push_back(samples[i + 1] / 32768.0f);
  }
  return wav;
}

double Peak(const Wav& wav) {
  float peak = 0;
  for (size_t i = 0; i < wav.left.size(); ++i) {
    peak = std::max({peak, std::abs(wav.left[i]), std::abs(wav.right[i])});
  }
  return 20 * std::log10(peak);
}

double Rms(const Wav& wav, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += wav.left[i] * wav.left[i] + wav.right[i] * wav.right[i];
  return 10 * std::log10(sum / double(2 * (to - from)));
}

TEST(Sounds, LengthsAndLevelsAreWhatTheGameExpects) {
  const Wav music = Load("Sounds/BGM/game");
  ASSERT_FALSE(music.left.empty());
  EXPECT_DOUBLE_EQ(music.Seconds(), 64.0);
  EXPECT_NEAR(Peak(music), -6.0, 0.3);
  const double musicRms = Rms(music, 0, music.left.size());

  struct Effect {
    const char* path;
    double shortest, longest;
  };
  for (const Effect& e :
       {Effect{"Sounds/SE/tap", 0.08, 0.15}, Effect{"Sounds/SE/buyItem", 0.4, 0.99},
        Effect{"Sounds/SE/harvest", 0.8, 1.3}}) {
    SCOPED_TRACE(e.path);
    const Wav effect = Load(e.path);
    ASSERT_FALSE(effect.left.empty());
    EXPECT_GE(effect.Seconds(), e.shortest);
    EXPECT_LE(effect.Seconds(), e.longest);
    // Heard over the music, never above it.
    EXPECT_LT(Peak(effect), Peak(music));
    // Starts without a click and dies away to nothing.
    EXPECT_LT(std::abs(effect.left.front()) + std::abs(effect.right.front()), 0.01f);
    EXPECT_LT(std::abs(effect.left.back()) + std::abs(effect.right.back()), 0.001f);
  }
  const Wav tap = Load("Sounds/SE/tap");
  EXPECT_LT(Rms(tap, 0, tap.left.size()), musicRms) << "the tap, pressed all the time, is soft";
}

TEST(Sounds, MusicLoopsWithoutASeam) {
  const Wav music = Load("Sounds/BGM/game");
  ASSERT_GT(music.left.size(), 1000u);
  const size_t n = music.left.size();
  for (const auto* channel : {&music.left, &music.right}) {
    std::vector<float> jumps;
    for (size_t i = 1; i < n; ++i) jumps.push_back(std::abs((*channel)[i] - (*channel)[i - 1]));
    std::nth_element(jumps.begin(), jumps.begin() + long(jumps.size() * 99 / 100), jumps.end());
    const float usual = jumps[jumps.size() * 99 / 100];
    EXPECT_LE(std::abs(channel->front() - channel->back()), usual);
    // The same for the slope: a kink at the seam would be heard as a tick as well.
    const float slopeBefore = channel->back() - (*channel)[n - 2];
    const float slopeAfter = (*channel)[1] - channel->front();
    EXPECT_LE(std::abs(slopeAfter - slopeBefore), 2 * usual);
  }
  // No gap either: the last bar's tail rings on under the first.
  EXPECT_GT(Rms(music, 0, 44100 / 4), Rms(music, 0, n) - 12);
}

}  // namespace
