/*
 * Checks the sound class against a null audio device that records its calls and knows three clips
 * of fixed length. The fixture swaps its own device and preferences into the shared services and
 * resets the static sound state, then puts the services back afterwards. Each test calls
 * Initialize itself, because one of them needs the state before it. Time moves only through Step,
 * which advances the device and the world together.
 */
#include "ui/sound.h"

#include <gtest/gtest.h>

#include "engine/audio/null_audio_device.h"
#include "engine/device/log.h"
#include "engine/device/services.h"
#include "engine/save/preference_store.h"
#include "engine/scene/world.h"

namespace mirumoa {
namespace {

class SoundTest : public ::testing::Test {
 protected:
  SoundTest() : saved_(engine::Device()) {
    engine::Device().audio = &audio_;
    engine::Device().preferences = &preferences_;
    audio_.AddClip("Sounds/BGM/game", 64);
    audio_.AddClip("Sounds/SE/tap", 0.1);
    audio_.AddClip("Sounds/Voise/hello", 2);
    Sound::Forget();
    engine::TakeLogLines();
  }
  ~SoundTest() override {
    // The body runs before the members are destroyed, so the static pointer into world_ is dropped
    // while that world still exists.
    Sound::Forget();
    engine::Device() = saved_;
  }

  // Frames of game time, with the sound device keeping pace.
  void Step(double seconds) {
    // The small tolerance keeps rounding from adding a frame: Step(1 / 60.0) runs once, and
    // Step(0.05) runs three times.
    for (double t = 0; t < seconds - 1e-9; t += 1 / 60.0) {
      audio_.Advance(1 / 60.0);
      world_.Tick(1 / 60.0);
    }
  }
  size_t Objects(const std::string& name) const { return world_.FindAll(name).size(); }

  engine::Services saved_;
  engine::NullAudioDevice audio_;
  engine::PreferenceStore preferences_;
  engine::World world_;
};

TEST_F(SoundTest, MusicKeepsPlayingWhenAskedAgainAndRestartsAfterAStop) {
  Sound::Initialize();
  Sound::PlayBGM("game", 1);
  Step(3);
  Sound::PlayBGM("game", 1);
  Step(1);
  // One play call only: the second request found the track in the map and returned.
  EXPECT_EQ(audio_.TakeCalls(), (std::vector<std::string>{"play Sounds/BGM/game 1.00 loop"}));
  EXPECT_EQ(Objects("BGM_game"), 1u);
  EXPECT_NE(world_.Find("Sound")->Find("BGM_game"), nullptr);

  Sound::StopBGM(0.2f);
  Sound::PlayBGM("game", 1);
  EXPECT_EQ(audio_.TakeCalls(),
            (std::vector<std::string>{"stop 1", "play Sounds/BGM/game 1.00 loop"}));
  // The stopped player's object stays until the frame ends, so two objects named "BGM_game" can
  // exist before this step.
  Step(0.1);
  EXPECT_EQ(Objects("BGM_game"), 1u);
  EXPECT_EQ(audio_.PlayingClips(), (std::vector<std::string>{"Sounds/BGM/game"}));
}

TEST_F(SoundTest, ARepeatedEffectCutsTheFirstAndFinishedOnesTidyThemselvesAway) {
  Sound::Initialize();
  Sound::PlaySE("tap", 1);
  // Half of the clip's 0.1 s, so the first effect is still sounding when the second cuts it.
  Step(0.05);
  Sound::PlaySE("tap", 1);
  EXPECT_EQ(audio_.TakeCalls(), (std::vector<std::string>{"play Sounds/SE/tap 1.00 once", "stop 1",
                                                          "play Sounds/SE/tap 1.00 once"}));
  Step(1 / 60.0);
  EXPECT_EQ(Objects("SE_tap"), 1u);

  Step(0.6);  // the clip ends after 0.1 s; its player looks every 0.5 s
  EXPECT_EQ(Objects("SE_tap"), 0u);
  Sound::StopSE("tap");  // the entry outlived its player: nothing to stop
  Sound::PlaySE("tap", 1);
  EXPECT_EQ(audio_.TakeCalls(), (std::vector<std::string>{"play Sounds/SE/tap 1.00 once"}));

  Sound::PlaySE("nothing", 1);  // no such clip: nothing plays, the player goes at once
  Step(1 / 60.0);
  EXPECT_EQ(Objects("SE_nothing"), 0u);
}

TEST_F(SoundTest, EffectsSilenceTheVoiceAndStopAllSoundStopsEverything) {
  Sound::Initialize();
  Sound::PlayBGM("game", 1);
  Sound::PlayVoice("cat", "hello", 1);
  Sound::PlaySE("tap", 1);
  // The voice is missing because the effect started after it and silenced it; the music is not
  // affected.
  EXPECT_EQ(audio_.PlayingClips(), (std::vector<std::string>{"Sounds/BGM/game", "Sounds/SE/tap"}));
  // Starts the voice again, so that music, effect and voice are all sounding when everything is
  // stopped.
  Sound::PlayVoice("cat", "hello", 1);
  Sound::StopAllSound();
  EXPECT_TRUE(audio_.PlayingClips().empty());
  Step(1 / 60.0);
  EXPECT_EQ(world_.Find("Sound")->Children().size(), 0u);
}

TEST_F(SoundTest, TheSwitchMutesThroughTheListenerAndIsSaved) {
  preferences_.SetInt("Sound_enable", 0);
  Sound::Initialize();
  EXPECT_FALSE(Sound::isEnable());
  EXPECT_FLOAT_EQ(audio_.ListenerVolume(), 0);
  Sound::PlayBGM("game", 1);
  Step(2);
  // The first sound played on this fresh device has voice number 1.
  const engine::AudioVoice music{1};
  EXPECT_FLOAT_EQ(audio_.HeardVolume(music), 0);

  Sound::SetSoundEnable();
  EXPECT_TRUE(Sound::isEnable());
  EXPECT_FLOAT_EQ(audio_.HeardVolume(music), 1);
  // The track ran for 2 s while muted. A restart on unmuting would put the position near 0.
  EXPECT_GT(audio_.Position(music), 1.9) << "heard from where it had got to";
  EXPECT_EQ(preferences_.GetInt("Sound_enable"), 1);

  Sound::SetSoundDisable();
  EXPECT_FLOAT_EQ(audio_.HeardVolume(music), 0);
  // The default is 1 here, so a 0 can only come from the saved value.
  EXPECT_EQ(preferences_.GetInt("Sound_enable", 1), 0);
  EXPECT_EQ(engine::TakeLogLines(), (std::vector<std::string>{"音出る", "音出ない"}));
}

TEST_F(SoundTest, AFirstRunStartsWithSoundOnAndNothingPlaysBeforeInitialize) {
  Sound::PlaySE("tap", 1);
  Sound::PlayBGM("game", 1);
  EXPECT_TRUE(audio_.TakeCalls().empty());
  Sound::Initialize();
  // The second call returns early; otherwise there would be two "Sound" objects.
  Sound::Initialize();
  EXPECT_TRUE(Sound::isEnable());
  EXPECT_EQ(Objects("Sound"), 1u);
  EXPECT_TRUE(audio_.TakeCalls().empty()) << "the listener is left as it is";
}

}  // namespace
}  // namespace mirumoa
