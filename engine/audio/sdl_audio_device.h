#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/clip_catalogue.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Sound output through SDL_mixer. A WAV clip is a decoded chunk on a mixer channel. The music, an
// Ogg Vorbis clip, is streamed by the mixer's music player as it plays, so a minute of it is
// neither read at once nor held decoded; the mixer plays one such stream at a time, and a second
// one started ends the first. Works with SDL's "dummy" audio driver, which keeps time without a
// sound card.
class SdlAudioDevice : public AudioDevice {
 public:
  // Starts SDL's audio subsystem and the mixer; nothing, and `error` set, when there is no output.
  static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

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

 private:
  struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const;
  };
  using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
  struct MusicDeleter {
    void operator()(Mix_Music* music) const;
  };
  using Music = std::unique_ptr<Mix_Music, MusicDeleter>;

  SdlAudioDevice() = default;
  Mix_Chunk* Decoded(AudioClip clip);
  AudioVoice PlayStreamed(AudioClip clip, float volume, bool loop);
  void ApplyMusicVolume() const;
  int FreeChannel();
  // The mixer channel the voice still plays on, or -1.
  int ChannelOf(AudioVoice voice) const;

  ClipCatalogue clips_;
  std::vector<Chunk> chunks_;       // by clip id - 1; empty until first played
  std::vector<bool> undecodable_;   // by clip id - 1; reported once
  std::vector<int> channelVoices_;  // the voice id each mixer channel was last given
  std::vector<Music> streams_;      // by clip id - 1; opened when first played
  int musicVoice_ = 0;              // the voice the music player was last given
  float musicVolume_ = 1;
  int nextSerial_ = 1;
  float listenerVolume_ = 1;
  bool paused_ = false;
};

}  // namespace engine
