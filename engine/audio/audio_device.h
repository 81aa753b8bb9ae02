#pragma once

#include <string>
#include <string_view>

namespace engine {

// A clip known to an audio device. The default one is "no clip": playing it plays nothing.
struct AudioClip {
  int id = 0;
  bool Valid() const { return id > 0; }
  bool operator==(const AudioClip&) const = default;
};

// One playing sound. A voice that ended (or never started) is simply no longer playing; its
// handle stays safe to use.
struct AudioVoice {
  int id = 0;
  bool Valid() const { return id > 0; }
  bool operator==(const AudioVoice&) const = default;
};

// What loading a clip gives: the clip, or why there is none (clip stays invalid then).
struct ClipLoad {
  AudioClip clip;
  std::string error;
  explicit operator bool() const { return clip.Valid(); }
};

// The game reaches sound only through this. Volumes are 0..1; what is heard is the voice's
// volume times the listener volume.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // "Sounds/BGM/game" names AssetRoot()/Sounds/BGM/game.ogg (or .wav). Loading is cheap and
  // cached per path: the samples are decoded when the clip is played.
  virtual ClipLoad LoadClip(std::string_view resourcePath) = 0;
  // 0 for an invalid clip.
  virtual double ClipSeconds(AudioClip clip) const = 0;

  // An invalid clip gives an invalid voice.
  virtual AudioVoice Play(AudioClip clip, float volume, bool loop) = 0;
  virtual void Stop(AudioVoice voice) = 0;
  virtual bool IsPlaying(AudioVoice voice) const = 0;
  virtual void SetVolume(AudioVoice voice, float volume) = 0;

  // Applies at once to every voice, the already playing ones included.
  virtual void SetListenerVolume(float volume) = 0;
  virtual float ListenerVolume() const = 0;

  // For the app's pause and resume: everything holds its position meanwhile.
  virtual void PauseAll() = 0;
  virtual void ResumeAll() = 0;
};

}  // namespace engine
