#include "engine/audio/clip_catalogue.h"

#include "engine/audio/wav_header.h"
#include "engine/device/asset_path.h"

namespace engine {

ClipLoad ClipCatalogue::Load(std::string_view resourcePath) {
  if (auto known = byPath_.find(resourcePath); known != byPath_.end()) return {known->second, {}};
  // Failures are not remembered: a clip that appears later (a rebuilt asset) loads then.
  const auto file = ResolveAsset(resourcePath, {".wav"});
  if (!file) return {{}, "no clip " + std::string(resourcePath)};
  const auto header = ReadWavHeader(*file);
  if (!header) return {{}, "not a WAV file: " + file->string()};
  return {Insert({std::string(resourcePath), *file, header->Seconds()}), {}};
}

AudioClip ClipCatalogue::Add(std::string_view resourcePath, double seconds) {
  if (auto known = byPath_.find(resourcePath); known != byPath_.end()) {
    entries_[known->second.id - 1].seconds = seconds;
    return known->second;
  }
  return Insert({std::string(resourcePath), {}, seconds});
}

AudioClip ClipCatalogue::Insert(Entry entry) {
  const AudioClip clip{int(entries_.size()) + 1};
  byPath_.emplace(entry.resourcePath, clip);
  entries_.push_back(std::move(entry));
  return clip;
}

const ClipCatalogue::Entry* ClipCatalogue::Find(AudioClip clip) const {
  if (!clip.Valid() || clip.id > int(entries_.size())) return nullptr;
  return &entries_[clip.id - 1];
}

}  // namespace engine
