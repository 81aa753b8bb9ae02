/*
 * Stands in for a sound device without making a sound: voices are entries with a position that
 * moves only when Advance is called. Play, Stop, the volume setters and the pause calls also add a
 * line of text to a list that TakeCalls hands over. Clips come from a catalogue, either loaded
 * from files or added with just a length. Queries about a voice go through Find, so they agree on
 * when it has ended.
 */
#include "engine/audio/null_audio_device.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

std::string Fixed2(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", double(value));
  return text;
}

}  // namespace

ClipLoad NullAudioDevice::LoadClip(std::string_view resourcePath) {
  return clips_.Load(resourcePath);
}

double NullAudioDevice::ClipSeconds(AudioClip clip) const {
  const auto* entry = clips_.Find(clip);
  return entry ? entry->seconds : 0.0;
}

// Adding a known path again changes its length. Lengths are looked up on each use, so voices
// already playing that clip follow the new one.
AudioClip NullAudioDevice::AddClip(std::string_view resourcePath, double seconds) {
  return clips_.Add(resourcePath, seconds);
}

AudioVoice NullAudioDevice::Play(AudioClip clip, float volume, bool loop) {
  const auto* entry = clips_.Find(clip);
  // An unknown clip uses up no voice number and leaves no line in the calls.
  if (!entry) return {};
  const AudioVoice voice{nextVoice_++};
  voices_[voice.id] = {clip, std::clamp(volume, 0.0f, 1.0f), loop, 0.0};
  Record("play " + entry->resourcePath + " " + Fixed2(volume) + (loop ? " loop" : " once"));
  return voice;
}

void NullAudioDevice::Stop(AudioVoice voice) {
  // Stopping a voice that is already gone records nothing, so repeated stops show up once.
  if (voices_.erase(voice.id) > 0) Record("stop " + std::to_string(voice.id));
}

// Gives nothing for a voice that was stopped or has ended. A one-shot of a clip with length 0 is
// over as soon as it is played.
const NullAudioDevice::Voice* NullAudioDevice::Find(AudioVoice voice) const {
  const auto found = voices_.find(voice.id);
  if (found == voices_.end()) return nullptr;
  const Voice& v = found->second;
  // A one-shot is over the moment its time has run out, even before Advance tidies it away.
  if (!v.loop && v.position >= ClipSeconds(v.clip)) return nullptr;
  return &v;
}

bool NullAudioDevice::IsPlaying(AudioVoice voice) const {
  return Find(voice) != nullptr;
}

void NullAudioDevice::SetVolume(AudioVoice voice, float volume) {
  const auto found = voices_.find(voice.id);
  if (found == voices_.end()) return;
  found->second.volume = std::clamp(volume, 0.0f, 1.0f);
  Record("volume " + std::to_string(voice.id) + " " + Fixed2(volume));
}

void NullAudioDevice::SetListenerVolume(float volume) {
  // Kept apart from the voices' own volumes and multiplied in when asked, so it reaches playing
  // voices without touching them.
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
  Record("listener " + Fixed2(listenerVolume_));
}

void NullAudioDevice::PauseAll() {
  paused_ = true;
  Record("pause");
}

void NullAudioDevice::ResumeAll() {
  paused_ = false;
  Record("resume");
}

void NullAudioDevice::Advance(double seconds) {
  // While paused, time is dropped, not saved up: voices resume from the position they had.
  if (paused_ || seconds <= 0) return;
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    const double length = ClipSeconds(v.clip);
    v.position += seconds;
    // Wraps the position into the clip: 1.5 seconds into a 2 second loop, advancing by 1 gives
    // 0.5. A length of 0 is left out because fmod by zero is not a number.
    if (v.loop && length > 0) v.position = std::fmod(v.position, length);
    if (!v.loop && v.position >= length) {
      // Erasing returns the next entry, so the loop moves on without using the removed one.
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

float NullAudioDevice::HeardVolume(AudioVoice voice) const {
  const Voice* v = Find(voice);
  // A voice at 0.5 under a listener at 0.5 is heard at 0.25. Pausing does not change the answer.
  return v ? v->volume * listenerVolume_ : 0.0f;
}

double NullAudioDevice::Position(AudioVoice voice) const {
  const Voice* v = Find(voice);
  return v ? v->position : 0.0;
}

std::vector<std::string> NullAudioDevice::PlayingClips() const {
  std::vector<std::string> paths;
  for (const auto& [id, v] : voices_) {
    // The clip lookup cannot come back empty here: a voice is only made for a clip the catalogue
    // knows, and the catalogue never drops one.
    if (Find(AudioVoice{id})) paths.push_back(clips_.Find(v.clip)->resourcePath);
  }
  return paths;
}

std::vector<std::string> NullAudioDevice::TakeCalls() {
  // Empties the list as it hands it over, so each call gives only what was recorded since the one
  // before.
  return std::exchange(calls_, {});
}

void NullAudioDevice::Record(std::string line) {
  calls_.push_back(std::move(line));
}

}  // namespace engine
