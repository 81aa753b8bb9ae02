/*
 * Tests the handover from silence to an opened output, with a recording NullAudioDevice in the
 * place of the real one. Sounds are started, stopped and paused before Open; the calls the opened
 * device has recorded then show how much of that state was carried over.
 */
#include "engine/audio/late_audio_device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_test_files.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

struct LateAudio : ::testing::Test {
  LateAudio() {
    // One second of music (44100 frames at 44100 Hz) and a tap of 0.1 s (4410 frames).
    folder.WriteWav("Sounds/BGM/game", 44100, 2, 44100);
    folder.WriteWav("Sounds/SE/tap", 44100, 2, 4410);
  }
  testing::TempSoundFolder folder;
  NullAudioDevice* real = nullptr;  // owned by the late device once opened
  LateAudioDevice late{[this] {
    auto device = std::make_unique<NullAudioDevice>();
    // Taken before the return hands over ownership. It stays null until Open runs the opener,
    // which the first test checks.
    real = device.get();
    return device;
  }};
};

// What the title asks for before its first present is heard once the sound opens after it.
TEST_F(LateAudio, WhatPlaysBeforeOpeningGoesOnAfterIt) {
  const AudioClip music = late.LoadClip("Sounds/BGM/game").clip;
  const AudioClip tap = late.LoadClip("Sounds/SE/tap").clip;
  EXPECT_DOUBLE_EQ(late.ClipSeconds(music), 1.0);
  late.SetListenerVolume(0.5f);
  const AudioVoice bgm = late.Play(music, 0.6f, true);
  const AudioVoice stopped = late.Play(tap, 1, false);
  late.Stop(stopped);
  late.PauseAll();
  EXPECT_TRUE(late.IsPlaying(bgm));
  EXPECT_EQ(real, nullptr);

  late.Open();
  ASSERT_NE(real, nullptr);
  // The tap was stopped before opening, so it leaves no line; volume and pause must come before
  // the play.
  EXPECT_THAT(real->TakeCalls(),
              ElementsAre("listener 0.50", "pause", "play Sounds/BGM/game 0.60 loop"));
  // The handles given before are the same voices now.
  EXPECT_TRUE(late.IsPlaying(bgm));
  EXPECT_FALSE(late.IsPlaying(stopped));
  late.SetVolume(bgm, 0.2f);
  late.ResumeAll();
  const AudioVoice shot = late.Play(tap, 1, false);
  EXPECT_THAT(real->PlayingClips(), ElementsAre("Sounds/BGM/game", "Sounds/SE/tap"));
  late.Stop(bgm);
  EXPECT_FALSE(late.IsPlaying(bgm));
  EXPECT_TRUE(late.IsPlaying(shot));
  EXPECT_FLOAT_EQ(late.ListenerVolume(), 0.5f);
  late.Open();  // once only
  EXPECT_THAT(real->PlayingClips(), ElementsAre("Sounds/SE/tap"));
}

TEST(LateAudioWithoutOutput, StaysSilentAndKeepsAnswering) {
  testing::TempSoundFolder folder;
  folder.WriteWav("Sounds/BGM/game", 44100, 2, 44100);
  LateAudioDevice late([] { return std::unique_ptr<AudioDevice>(); });
  const AudioVoice bgm = late.Play(late.LoadClip("Sounds/BGM/game").clip, 1, true);
  // The opener gives no device, so the silent one keeps the looping voice and goes on answering
  // for it.
  late.Open();
  EXPECT_TRUE(late.IsOpen());
  EXPECT_TRUE(late.IsPlaying(bgm));
  late.Stop(bgm);
  EXPECT_FALSE(late.IsPlaying(bgm));
}

}  // namespace
}  // namespace engine
