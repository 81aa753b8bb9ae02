#pragma once

#include <map>
#include <string>

#include "ui/sound_player.h"

namespace engine {
class Transform;
}

namespace mirumoa {

// The game's sound: one music track, effects by name, a voice channel, and the sound switch
// saved under "Sound_enable". Every sound has its own player object under the persistent
// "Sound" object. The switch mutes through the listener only, so the music goes on silently and
// is heard again at its current place when the switch comes back on.
class Sound {
 public:
  static void Initialize();
  static bool isEnable() { return _isEnable; }

  static void PlayBGM(const std::string& fileName, float volume);
  static void StopBGM(float fadeTime);

  static void PlaySE(const std::string& fileName, float volume);
  static void StopSE(const std::string& fileName);
  static void StopAllSE();

  static void PlayVoice(const std::string& characterName, const std::string& fileName,
                        float volume);
  static void StopVoice(const std::string& characterName);
  static void StopAllVoice();

  static void StopAllSound();

  static void SetSoundEnable();
  static void SetSoundDisable();

  // Lets go of the sound root and every player, as before Initialize: for a world that is being
  // replaced, and for tests.
  static void Forget();

  static inline float masterVolume = 1.0f;

 private:
  using Players = std::map<std::string, SoundPlayer::Ref>;

  static SoundPlayer& NewPlayer(const std::string& objectName);
  static void Start(SoundPlayer& player, const std::string& resourcePath, float volume,
                    bool isLoop);
  static void Stop(Players& players, const std::string& name, float fadeTime);
  static void StopAll(Players& players, float fadeTime);

  static inline engine::Transform* parent = nullptr;
  static inline Players BGM, SE, Voice;
  static inline bool _isEnable = true;
  static inline bool isInitialized = false;
};

}  // namespace mirumoa
