#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

// The clips an audio device has been asked for, one entry per resource path: a WAV file, or an
// Ogg Vorbis one (the music), which is streamed as it plays rather than decoded whole. Only the
// file's header is read here; decoding is left to whoever plays the clip. A clip that cannot be
// loaded is logged the first time it is asked for.
class ClipCatalogue {
 public:
  struct Entry {
    std::string resourcePath;
    std::filesystem::path file;  // empty for clips that exist only in memory
    double seconds = 0;
    bool streamed = false;  // Ogg Vorbis, decoded as it plays
  };

  ClipLoad Load(std::string_view resourcePath);
  // A clip with no file behind it, for devices that only pretend to play.
  AudioClip Add(std::string_view resourcePath, double seconds);

  // Nothing for an invalid or unknown clip.
  const Entry* Find(AudioClip clip) const;

 private:
  AudioClip Insert(Entry entry);

  std::vector<Entry> entries_;  // clip id - 1
  std::map<std::string, AudioClip, std::less<>> byPath_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
