#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/clip_catalogue.h"

namespace engine {

// Plays nothing but keeps time: a one-shot voice ends once Advance has moved past its clip's
// length. For tests and for runs without any sound output. Every call that changes something is
// recorded as a line ("play Sounds/SE/tap 1.00 once", "stop 3", "listener 0.00", "pause").
class NullAudioDevice : public AudioDevice {
 public:
  ClipLoad LoadClip(std::string_view resourcePath) override;
  double ClipSeconds(AudioClip clip) const override;
  AudioVoice Play(AudioClip clip, float volume, bool loop) override;
  void Stop(AudioVoice voice) override;
  bool IsPlaying(AudioVoice voice) const override;
  void SetVolume(AudioVoice voice, float volume) override;
  void SetListenerVolume(float volume) override;
  float ListenerVolume() const override { return listenerVolume_; }
  void PauseAll() override;
  void ResumeAll() override;

  // A clip that needs no file, for tests of code that plays sounds.
  AudioClip AddClip(std::string_view resourcePath, double seconds);
  // Moves playback time on; paused voices hold their place.
  void Advance(double seconds);

  // What is heard of a voice (its volume times the listener's); 0 once it has ended.
  float HeardVolume(AudioVoice voice) const;
  // Seconds into its clip (wrapped for looping voices); 0 once it has ended.
  double Position(AudioVoice voice) const;
  // The resource paths of the playing voices, oldest first.
  std::vector<std::string> PlayingClips() const;
  // The recorded lines since the previous call.
  std::vector<std::string> TakeCalls();

 private:
  struct Voice {
    AudioClip clip;
    float volume = 1;
    bool loop = false;
    double position = 0;
  };
  const Voice* Find(AudioVoice voice) const;
  void Record(std::string line);

  ClipCatalogue clips_;
  std::map<int, Voice> voices_;  // the playing ones, by voice id
  int nextVoice_ = 1;
  float listenerVolume_ = 1;
  bool paused_ = false;
  std::vector<std::string> calls_;
};

}  // namespace engine
