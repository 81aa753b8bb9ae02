#include "engine/audio/sdl_audio_device.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/audio/audio_test_files.h"

namespace engine {
namespace {

// The dummy driver consumes samples in real time without a sound card, as on the test machines.
class SdlAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This has to come before Open, because SDL picks its driver when the audio subsystem starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    audio_ = SdlAudioDevice::Open(error);
    ASSERT_TRUE(audio_) << error;
    folder_.WriteWav("Sounds/SE/tap", 44100, 2, 4410);
    // 44100 / 20 is 2205 frames, a loop of 0.05 s; the tap above lasts 0.1 s.
    folder_.WriteWav("Sounds/BGM/game", 44100, 2, 44100 / 20);
  }

  // True once `voice` stops within `limit`.
  bool EndsWithin(AudioVoice voice, std::chrono::milliseconds limit) {
    // The steady clock is not moved by changes to the system time, so the limit holds.
    const auto until = std::chrono::steady_clock::now() + limit;
    while (audio_->IsPlaying(voice)) {
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  testing::TempSoundFolder folder_;
  // Declared after the folder and so destroyed first: the device closes before its clips' folder
  // object goes.
  std::unique_ptr<SdlAudioDevice> audio_;
};

TEST_F(SdlAudioDeviceTest, OneShotsEndLoopsGoOnAndStaleHandlesStayQuiet) {
  const ClipLoad tap = audio_->LoadClip("Sounds/SE/tap");
  const ClipLoad game = audio_->LoadClip("Sounds/BGM/game");
  ASSERT_TRUE(tap && game);
  EXPECT_DOUBLE_EQ(audio_->ClipSeconds(tap.clip), 0.1);

  const AudioVoice loop = audio_->Play(game.clip, 1, true);
  const AudioVoice shot = audio_->Play(tap.clip, 1, false);
  ASSERT_TRUE(audio_->IsPlaying(shot));
  EXPECT_TRUE(EndsWithin(shot, std::chrono::seconds(3)));
  EXPECT_TRUE(audio_->IsPlaying(loop));  // 0.05 s clip, long since wrapped

  // The finished voice's channel is free again; the new voice must not answer for the old one.
  const AudioVoice again = audio_->Play(tap.clip, 1, false);
  EXPECT_TRUE(audio_->IsPlaying(again));
  EXPECT_FALSE(audio_->IsPlaying(shot));
  // The loop holds channel 0, so both taps use channel 1: the ids are 2 * 256 + 1 = 513 for the
  // old voice and 769 for the new. The channel matches but the id does not, so nothing is halted.
  audio_->Stop(shot);
  EXPECT_TRUE(audio_->IsPlaying(again));

  audio_->Stop(loop);
  audio_->Stop(again);
  EXPECT_FALSE(audio_->IsPlaying(loop));
  EXPECT_FALSE(audio_->IsPlaying(again));
  EXPECT_FALSE(audio_->Play(audio_->LoadClip("Sounds/SE/none").clip, 1, false).Valid());
}

TEST_F(SdlAudioDeviceTest, PausedVoicesHoldAndManyVoicesFindChannels) {
  const AudioClip tap = audio_->LoadClip("Sounds/SE/tap").clip;
  audio_->SetListenerVolume(0);
  EXPECT_FLOAT_EQ(audio_->ListenerVolume(), 0);
  audio_->PauseAll();
  std::vector<AudioVoice> voices;
  // The device opens with 32 channels, so the 33rd voice makes it grow to 64. Voices started
  // during a pause begin paused.
  for (int i = 0; i < 40; ++i) voices.push_back(audio_->Play(tap, 1, false));
  for (AudioVoice v : voices) EXPECT_TRUE(audio_->IsPlaying(v));
  // The wait is three times the clip's length, enough for a voice that was not held to end.
  EXPECT_FALSE(EndsWithin(voices.front(), std::chrono::milliseconds(300)));
  audio_->ResumeAll();
  EXPECT_TRUE(EndsWithin(voices.back(), std::chrono::seconds(3)));
}

// The music is streamed by the mixer's one music player: its voices answer like the others, a
// second stream ends the first, and the listener volume and pauses reach it too.
TEST_F(SdlAudioDeviceTest, StreamedMusicPlaysOneAtATimeAndHoldsWithTheRest) {
  const std::filesystem::path built = std::string(MIRUMOA_ASSET_DIR) + "/Sounds/BGM/game.ogg";
  if (!folder_.Copy(built, "Sounds/BGM/night.ogg")) GTEST_SKIP() << "no built music at " << built;
  const ClipLoad night = audio_->LoadClip("Sounds/BGM/night");
  ASSERT_TRUE(night) << night.error;
  EXPECT_GT(audio_->ClipSeconds(night.clip), 10);

  const AudioVoice first = audio_->Play(night.clip, 0.5f, true);
  ASSERT_TRUE(audio_->IsPlaying(first));
  const AudioVoice tap = audio_->Play(audio_->LoadClip("Sounds/SE/tap").clip, 1, false);
  EXPECT_TRUE(audio_->IsPlaying(tap));
  const AudioVoice second = audio_->Play(night.clip, 1, true);
  EXPECT_TRUE(audio_->IsPlaying(second));
  EXPECT_FALSE(audio_->IsPlaying(first));
  audio_->Stop(first);  // a stale handle stops nothing
  EXPECT_TRUE(audio_->IsPlaying(second));

  audio_->SetListenerVolume(0.25f);
  audio_->SetVolume(second, 0.5f);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 8);
  audio_->PauseAll();
  EXPECT_TRUE(Mix_PausedMusic());
  audio_->ResumeAll();
  EXPECT_FALSE(Mix_PausedMusic());
  audio_->Stop(second);
  EXPECT_FALSE(audio_->IsPlaying(second));
}

// Whether or not the machine has a sound card, opening the sound through ALSA leaves the terminal
// to the game's own lines: ALSA's library writes nothing there, and a failed open says in its
// error that the game plays on silently.
TEST(SdlAudioDeviceOpen, AlsaWritesNothingOfItsOwn) {
  std::fflush(stderr);
  const std::string file = ::testing::TempDir() + "alsa_stderr.txt";
  std::FILE* capture = std::fopen(file.c_str(), "w");
  ASSERT_TRUE(capture);
  const int saved = dup(STDERR_FILENO);
  dup2(fileno(capture), STDERR_FILENO);
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  std::string error;
  std::unique_ptr<SdlAudioDevice> audio = SdlAudioDevice::Open(error);
  const bool opened = audio != nullptr;
  audio.reset();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::fclose(capture);
  std::stringstream written;
  written << std::ifstream(file).rdbuf();
  EXPECT_EQ(written.str().find("ALSA lib"), std::string::npos) << written.str();
  if (!opened) {
    EXPECT_NE(error.find("playing silently"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace engine
