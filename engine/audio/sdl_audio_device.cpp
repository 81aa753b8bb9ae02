#include "engine/audio/sdl_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

#include <algorithm>
#include <cmath>

#include "engine/device/log.h"
#include "engine/text/quote.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
// About 23 ms: short enough that a tap is heard with the touch, long enough not to stutter.
constexpr int kBufferFrames = 1024;
constexpr int kInitialChannels = 32;
// Voice ids carry their channel in the low byte, so the mixer never gets more than this; the
// highest value marks the music player's voices.
constexpr int kChannelBits = 8;
constexpr int kMusicChannel = (1 << kChannelBits) - 1;
constexpr int kMaxChannels = kMusicChannel;

int MixVolume(float volume) {
  return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

#if defined(__linux__) && !defined(__ANDROID__)
void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

// On a machine without a sound card (a container, a server) ALSA's library writes a dozen lines
// of its own to stderr as SDL tries it ("cannot find card '0'", "Unknown PCM default"), though
// nothing is wrong but the silence, which our own warning already tells. Its complaints go
// nowhere instead: SDL loads the same library by name, so its error handler is ours. Nothing is
// linked for it; where the library is missing there is nothing to quieten.
void QuietenAlsa() {
#if defined(__linux__) && !defined(__ANDROID__)
  static const bool quiet = [] {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return false;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    // The library stays open: the handler it holds must stay with it.
    return setHandler && setHandler(&IgnoreAlsa) == 0;
  }();
  (void)quiet;
#endif
}

}  // namespace

void SdlAudioDevice::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

void SdlAudioDevice::MusicDeleter::operator()(Mix_Music* music) const {
  Mix_FreeMusic(music);
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
  QuietenAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no sound driver (") + SDL_GetError() + "); playing silently";
    return nullptr;
  }
  if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    error = std::string("no sound device (") + Mix_GetError() + "); playing silently";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
  device->channelVoices_.assign(Mix_AllocateChannels(kInitialChannels), 0);
  Mix_MasterVolume(MIX_MAX_VOLUME);
  // The mixer marks a paused channel with the tick count of its pause, so a pause at tick 0 is no
  // pause at all. The first millisecond after SDL starts is not worth that.
  while (SDL_GetTicks() == 0) SDL_Delay(1);
  return device;
}

SdlAudioDevice::~SdlAudioDevice() {
  Mix_HaltMusic();
  streams_.clear();
  Mix_HaltChannel(-1);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

ClipLoad SdlAudioDevice::LoadClip(std::string_view resourcePath) {
  return clips_.Load(resourcePath);
}

double SdlAudioDevice::ClipSeconds(AudioClip clip) const {
  const auto* entry = clips_.Find(clip);
  return entry ? entry->seconds : 0.0;
}

Mix_Chunk* SdlAudioDevice::Decoded(AudioClip clip) {
  const auto* entry = clips_.Find(clip);
  if (!entry || entry->file.empty()) return nullptr;
  const size_t index = size_t(clip.id - 1);
  if (chunks_.size() <= index) {
    chunks_.resize(index + 1);
    undecodable_.resize(index + 1, false);
  }
  if (!chunks_[index] && !undecodable_[index]) {
    chunks_[index].reset(Mix_LoadWAV(entry->file.string().c_str()));
    if (!chunks_[index]) {
      undecodable_[index] = true;
      LogError("sound: cannot decode clip " + Quote(entry->resourcePath) + " (" +
               entry->file.string() + "): " + Mix_GetError());
    }
  }
  return chunks_[index].get();
}

int SdlAudioDevice::FreeChannel() {
  for (int channel = 0; channel < int(channelVoices_.size()); ++channel) {
    if (!Mix_Playing(channel)) return channel;
  }
  if (channelVoices_.size() >= size_t(kMaxChannels)) return -1;
  const int first = int(channelVoices_.size());
  const int count = std::min(kMaxChannels, first * 2);
  channelVoices_.resize(size_t(Mix_AllocateChannels(count)), 0);
  return first < int(channelVoices_.size()) ? first : -1;
}

AudioVoice SdlAudioDevice::PlayStreamed(AudioClip clip, float volume, bool loop) {
  const auto* entry = clips_.Find(clip);
  const size_t index = size_t(clip.id - 1);
  if (streams_.size() <= index) streams_.resize(index + 1);
  if (!streams_[index]) {
    streams_[index].reset(Mix_LoadMUS(entry->file.string().c_str()));
    if (!streams_[index]) {
      LogError("sound: cannot open clip " + Quote(entry->resourcePath) + " (" +
               entry->file.string() + "): " + Mix_GetError());
      return {};
    }
  }
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyMusicVolume();
  if (Mix_PlayMusic(streams_[index].get(), loop ? -1 : 1) < 0) {
    LogError(std::string("cannot play music: ") + Mix_GetError());
    return {};
  }
  if (paused_) Mix_PauseMusic();
  musicVoice_ = nextSerial_++ << kChannelBits | kMusicChannel;
  return {musicVoice_};
}

// The master volume reaches the channels only; the music player has its own.
void SdlAudioDevice::ApplyMusicVolume() const {
  Mix_VolumeMusic(MixVolume(musicVolume_ * listenerVolume_));
}

AudioVoice SdlAudioDevice::Play(AudioClip clip, float volume, bool loop) {
  if (const auto* entry = clips_.Find(clip); entry && entry->streamed && !entry->file.empty())
    return PlayStreamed(clip, volume, loop);
  Mix_Chunk* chunk = Decoded(clip);
  if (!chunk) return {};
  const int channel = FreeChannel();
  if (channel < 0) {
    LogWarning("all audio channels busy; a sound was dropped");
    return {};
  }
  // The channel is silent and only this thread starts sounds, so setting its volume first means
  // no buffer is ever mixed at the previous voice's volume.
  Mix_Volume(channel, MixVolume(volume));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    LogError(std::string("cannot play a sound: ") + Mix_GetError());
    return {};
  }
  if (paused_) Mix_Pause(channel);
  const AudioVoice voice{nextSerial_++ << kChannelBits | channel};
  channelVoices_[size_t(channel)] = voice.id;
  return voice;
}

int SdlAudioDevice::ChannelOf(AudioVoice voice) const {
  if (!voice.Valid()) return -1;
  const int channel = voice.id & kMusicChannel;
  if (channel == kMusicChannel)
    return voice.id == musicVoice_ && Mix_PlayingMusic() ? kMusicChannel : -1;
  if (channel >= int(channelVoices_.size()) || channelVoices_[size_t(channel)] != voice.id) {
    return -1;
  }
  return Mix_Playing(channel) ? channel : -1;
}

void SdlAudioDevice::Stop(AudioVoice voice) {
  const int channel = ChannelOf(voice);
  if (channel == kMusicChannel)
    Mix_HaltMusic();
  else if (channel >= 0)
    Mix_HaltChannel(channel);
}

bool SdlAudioDevice::IsPlaying(AudioVoice voice) const {
  return ChannelOf(voice) >= 0;
}

void SdlAudioDevice::SetVolume(AudioVoice voice, float volume) {
  const int channel = ChannelOf(voice);
  if (channel == kMusicChannel) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyMusicVolume();
  } else if (channel >= 0) {
    Mix_Volume(channel, MixVolume(volume));
  }
}

void SdlAudioDevice::SetListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
  Mix_MasterVolume(MixVolume(listenerVolume_));
  ApplyMusicVolume();
}

void SdlAudioDevice::PauseAll() {
  paused_ = true;
  Mix_Pause(-1);
  Mix_PauseMusic();
}

void SdlAudioDevice::ResumeAll() {
  paused_ = false;
  Mix_Resume(-1);
  Mix_ResumeMusic();
}

}  // namespace engine
