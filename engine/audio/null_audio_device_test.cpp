/*
 * Tests the silent device through its recorded calls and its hand-moved clock, along with clip
 * loading from files and the driver command that answers a clip's length. The tests that read
 * files write their own WAVs into a temporary asset root, while the playback tests add clips by
 * length alone. Playback time moves only through Advance, so the results do not depend on how long
 * a test takes to run.
 */
#include "engine/audio/null_audio_device.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_commands.h"
#include "engine/audio/audio_test_files.h"
#include "engine/device/asset_path.h"
#include "engine/device/log.h"

namespace engine {
namespace {

TEST(ClipLoading, LengthComesFromTheHeaderAndBadFilesAreErrorsLoggedOnce) {
  testing::TempSoundFolder folder;
  // Seconds are frames over rate, whatever the channel count: 22050 / 44100 = 0.5 here and 2205 /
  // 22050 = 0.1 for the next.
  folder.WriteWav("Sounds/SE/half", 44100, 2, 22050);
  folder.WriteWav("Sounds/SE/mono", 22050, 1, 2205);
  folder.WriteWav("Sounds/SE/cut", 44100, 1, 4410, 44100);  // promises 1 s, holds 0.1 s
  folder.WriteText("Sounds/SE/text.wav", "RIFF....not a wave file at all");
  folder.WriteWav("Sounds/SE/stub", 44100, 1, 4410);
  // The header WriteWav produces takes 44 bytes, so no sample is left while it still promises 4410
  // frames. That mismatch is what tells a damaged file from a clip of no length.
  std::filesystem::resize_file(AssetRoot() / "Sounds/SE/stub.wav", 44);  // cut after the header

  NullAudioDevice audio;
  // Takes out what was logged earlier, so the comparison at the end sees this test's lines alone.
  TakeLogLines();
  struct Case {
    const char* path;
    double seconds;  // < 0: no clip
  };
  for (const Case& c :
       {Case{"Sounds/SE/half", 0.5}, Case{"Sounds/SE/mono", 0.1}, Case{"Sounds/SE/cut", 0.1},
        Case{"Sounds/SE/text", -1}, Case{"Sounds/SE/stub", -1}, Case{"Sounds/SE/none", -1},
        Case{"../Sounds/SE/half", -1}}) {
    SCOPED_TRACE(c.path);
    const ClipLoad load = audio.LoadClip(c.path);
    if (c.seconds < 0) {
      EXPECT_FALSE(load);
      EXPECT_FALSE(load.error.empty());
      EXPECT_FALSE(audio.Play(load.clip, 1, false).Valid());
      // The second request fails with the same words, yet the log checked below holds one line per
      // path.
      EXPECT_EQ(audio.LoadClip(c.path).error, load.error);
    } else {
      ASSERT_TRUE(load) << load.error;
      EXPECT_DOUBLE_EQ(audio.ClipSeconds(load.clip), c.seconds);
      EXPECT_EQ(audio.LoadClip(c.path).clip, load.clip);
    }
  }
  EXPECT_TRUE(audio.TakeCalls().empty());
  EXPECT_EQ(
      TakeLogLines(),
      (std::vector<std::string>{
          R"(sound: "Sounds/SE/cut" is damaged: it holds 4410 of the 44100 frames its header promises)",
          R"(sound: no clip "Sounds/SE/text": not a readable WAV file)",
          R"(sound: no clip "Sounds/SE/stub": the file is damaged: it ends before its first sample)",
          R"(sound: no clip "Sounds/SE/none": no such file among the assets)",
          R"(sound: no clip "../Sounds/SE/half": no such file among the assets)"}));
}

TEST(ClipCommand, AnswersTheLengthOrAnError) {
  testing::TempSoundFolder folder;
  // 44100 * 3 / 2 = 66150 frames, which is 1.5 s.
  folder.WriteWav("Sounds/BGM/game", 44100, 2, 44100 * 3 / 2);
  NullAudioDevice audio;
  driver::CommandTable table;
  RegisterAudioCommands(table, audio);
  EXPECT_EQ(table.Run("clip Sounds/BGM/game").Line(), "ok 1.500");
  EXPECT_EQ(table.Run("clip Sounds/BGM/none").Line(),
            R"(error no clip "Sounds/BGM/none": no such file among the assets)");
  EXPECT_EQ(table.Run("clip").Line(), "error usage: clip PATH");
}

TEST(NullAudioDevice, OneShotsEndAfterTheirLengthAndLoopsWrap) {
  NullAudioDevice audio;
  const AudioClip tap = audio.AddClip("Sounds/SE/tap", 0.1);
  const AudioClip music = audio.AddClip("Sounds/BGM/game", 64);
  const AudioVoice shot = audio.Play(tap, 1, false);
  const AudioVoice bgm = audio.Play(music, 0.5f, true);
  EXPECT_EQ(audio.PlayingClips(), (std::vector<std::string>{"Sounds/SE/tap", "Sounds/BGM/game"}));

  audio.Advance(0.06);
  EXPECT_TRUE(audio.IsPlaying(shot));
  // 0.12 s in all, past the tap's 0.1 s.
  audio.Advance(0.06);
  EXPECT_FALSE(audio.IsPlaying(shot));
  audio.Advance(64.0);
  EXPECT_TRUE(audio.IsPlaying(bgm));
  // The loop has run 64.12 s of a 64 s clip and wraps to 0.12; the tolerance absorbs the rounding
  // of the added steps.
  EXPECT_NEAR(audio.Position(bgm), 0.12, 1e-9);
  EXPECT_EQ(audio.TakeCalls(), (std::vector<std::string>{"play Sounds/SE/tap 1.00 once",
                                                         "play Sounds/BGM/game 0.50 loop"}));
}

TEST(NullAudioDevice, PauseHoldsTimeAndListenerVolumeReachesPlayingVoices) {
  NullAudioDevice audio;
  const AudioVoice shot = audio.Play(audio.AddClip("Sounds/SE/harvest", 1), 0.8f, false);
  audio.SetListenerVolume(0);
  EXPECT_FLOAT_EQ(audio.HeardVolume(shot), 0);
  audio.PauseAll();
  // Five seconds would end this one-second clip if the pause did not hold its position.
  audio.Advance(5);
  audio.ResumeAll();
  EXPECT_TRUE(audio.IsPlaying(shot));
  audio.SetListenerVolume(1);
  // Muting the listener left the voice's own 0.8 untouched, so it is heard again at 1 * 0.8.
  EXPECT_FLOAT_EQ(audio.HeardVolume(shot), 0.8f);
  audio.SetVolume(shot, 0.25f);
  EXPECT_FLOAT_EQ(audio.HeardVolume(shot), 0.25f);

  audio.Stop(shot);
  EXPECT_FALSE(audio.IsPlaying(shot));
  audio.Stop(shot);  // a stale handle is harmless
  // Two stops but one "stop 1": the second finds no playing voice and is not recorded.
  EXPECT_EQ(audio.TakeCalls(),
            (std::vector<std::string>{"play Sounds/SE/harvest 0.80 once", "listener 0.00", "pause",
                                      "resume", "listener 1.00", "volume 1 0.25", "stop 1"}));
}

}  // namespace
}  // namespace engine
