/*
 * Sends sound calls to a silent, time-keeping device until Open makes the real one, and to the
 * real one from then on. Clip ids come from the silent device's catalogue before and after the
 * switch; their paths are kept so that the real device can load its own clip for each when it is
 * first played. Voice handles are keys into a table that holds the matching voice on the current
 * device, which is how they outlive the switch.
 */
#include "engine/audio/late_audio_device.h"

#include <algorithm>

namespace engine {

void LateAudioDevice::Open() {
  if (opened_) return;
  opened_ = true;
  if (open_) real_ = open_();
  if (!real_) return;  // silent, and still keeping time
  // Volume and pause go over first, so the voices restarted below come up under them instead of
  // sounding for a moment at the wrong level.
  real_->SetListenerVolume(waiting_.ListenerVolume());
  if (paused_) real_->PauseAll();
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& voice = it->second;
    // real_ is already set, so Current() would ask the wrong device: these voice ids mean
    // something only to waiting_.
    if (!waiting_.IsPlaying(voice.played)) {
      it = voices_.erase(it);
      continue;
    }
    waiting_.Stop(voice.played);
    voice.played = real_->Play(Clip(voice.clip), voice.volume, voice.loop);
    ++it;
  }
}

ClipLoad LateAudioDevice::LoadClip(std::string_view resourcePath) {
  ClipLoad load = waiting_.LoadClip(resourcePath);
  if (load && size_t(load.clip.id) > paths_.size()) paths_.resize(size_t(load.clip.id));
  if (load) paths_[size_t(load.clip.id - 1)] = std::string(resourcePath);
  return load;
}

double LateAudioDevice::ClipSeconds(AudioClip clip) const {
  return waiting_.ClipSeconds(clip);
}

AudioClip LateAudioDevice::Clip(AudioClip clip) {
  if (!real_) return clip;
  if (!clip.Valid() || size_t(clip.id) > paths_.size()) return {};
  // A failed load is stored as an invalid clip too, so the real device is asked once per clip.
  auto [it, added] = realClips_.try_emplace(clip.id);
  if (added) it->second = real_->LoadClip(paths_[size_t(clip.id - 1)]).clip;
  return it->second;
}

AudioVoice LateAudioDevice::Play(AudioClip clip, float volume, bool loop) {
  const AudioVoice played = Current().Play(Clip(clip), volume, loop);
  if (!played.Valid()) return {};
  // Voices that ended are forgotten as new ones start, so the table stays as small as what plays.
  std::erase_if(voices_, [this](const auto& v) { return !Current().IsPlaying(v.second.played); });
  const AudioVoice voice{nextVoice_++};
  voices_[voice.id] = {clip, volume, loop, played};
  return voice;
}

const LateAudioDevice::Voice* LateAudioDevice::Find(AudioVoice voice) const {
  auto it = voices_.find(voice.id);
  return it == voices_.end() ? nullptr : &it->second;
}

void LateAudioDevice::Stop(AudioVoice voice) {
  if (const Voice* v = Find(voice)) Current().Stop(v->played);
  voices_.erase(voice.id);
}

bool LateAudioDevice::IsPlaying(AudioVoice voice) const {
  const Voice* v = Find(voice);
  return v && Current().IsPlaying(v->played);
}

void LateAudioDevice::SetVolume(AudioVoice voice, float volume) {
  auto it = voices_.find(voice.id);
  if (it == voices_.end()) return;
  // Kept because Open restarts the voice at this volume.
  it->second.volume = volume;
  Current().SetVolume(it->second.played, volume);
}

void LateAudioDevice::SetListenerVolume(float volume) {
  waiting_.SetListenerVolume(volume);
  if (real_) real_->SetListenerVolume(volume);
}

void LateAudioDevice::PauseAll() {
  paused_ = true;
  Current().PauseAll();
}

void LateAudioDevice::ResumeAll() {
  paused_ = false;
  Current().ResumeAll();
}

}  // namespace engine
