#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/null_audio_device.h"

namespace engine {

// Sound that opens after the first frame is shown. Opening the mixer and the sound output (and
// the twenty libraries behind them) would hold back the title's first present; until Open, this
// device answers as a silent one that keeps time, and on Open the real device is made and every
// voice still playing is started on it, at its volume and loop, so the title's music begins a
// moment late rather than the title. Clips and voices handed out before keep working after.
class LateAudioDevice : public AudioDevice {
 public:
  using Opener = std::function<std::unique_ptr<AudioDevice>()>;
  explicit LateAudioDevice(Opener open) : open_(std::move(open)) {}

  // Makes the real device (once); without one the game goes on silent.
  void Open();
  bool IsOpen() const { return opened_; }

  ClipLoad LoadClip(std::string_view resourcePath) override;
  double ClipSeconds(AudioClip clip) const override;
  AudioVoice Play(AudioClip clip, float volume, bool loop) override;
  void Stop(AudioVoice voice) override;
  bool IsPlaying(AudioVoice voice) const override;
  void SetVolume(AudioVoice voice, float volume) override;
  void SetListenerVolume(float volume) override;
  float ListenerVolume() const override { return Current().ListenerVolume(); }
  void PauseAll() override;
  void ResumeAll() override;

 private:
  struct Voice {
    AudioClip clip;  // this device's
    float volume = 1;
    bool loop = false;
    AudioVoice played;  // on the device that plays it
  };
  AudioDevice& Current() {
    if (real_) return *real_;
    return waiting_;
  }
  const AudioDevice& Current() const {
    if (real_) return *real_;
    return waiting_;
  }
  // The current device's clip for one of this device's clips.
  AudioClip Clip(AudioClip clip);
  const Voice* Find(AudioVoice voice) const;

  Opener open_;
  bool opened_ = false;
  bool paused_ = false;
  NullAudioDevice waiting_;  // also the catalogue of this device's clips
  std::unique_ptr<AudioDevice> real_;
  std::vector<std::string> paths_;      // by clip id - 1
  std::map<int, AudioClip> realClips_;  // by clip id
  std::map<int, Voice> voices_;         // by this device's voice id
  int nextVoice_ = 1;
};

}  // namespace engine
