#include "engine/audio/clip_catalogue.h"

#include "engine/audio/ogg_header.h"
#include "engine/audio/wav_header.h"
#include "engine/device/asset_path.h"
#include "engine/device/log.h"
#include "engine/text/quote.h"

namespace engine {

ClipLoad ClipCatalogue::Load(std::string_view resourcePath) {
  if (auto known = byPath_.find(resourcePath); known != byPath_.end()) return {known->second, {}};
  // Failures are not remembered: a clip that appears later (a rebuilt asset) loads then.
  const auto file = ResolveAsset(resourcePath, {".ogg", ".wav"});
  const bool streamed = file && file->extension() == ".ogg";
  std::optional<WavHeader> header;
  if (file) header = streamed ? ReadOggVorbisHeader(*file) : ReadWavHeader(*file);
  // A file cut off before its first sample is damaged, not a silent clip of no length.
  const bool empty = header && !streamed && header->frames == 0 && header->claimedFrames != 0;
  if (!header || empty) {
    ClipLoad failed{{},
                    "no clip " + Quote(resourcePath) + ": " +
                        (!file      ? "no such file among the assets"
                         : empty    ? "the file is damaged: it ends before its first sample"
                         : streamed ? "not a readable Ogg Vorbis file"
                                    : "not a readable WAV file")};
    // Games ask for a clip each time they play it; one line says all there is to say.
    if (reported_.emplace(resourcePath).second) LogWarning("sound: " + failed.error);
    return failed;
  }
  if (header->claimedFrames > header->frames && reported_.emplace(resourcePath).second) {
    // What the file holds still plays; the cut is worth a line, as the sound ends early.
    LogWarning("sound: " + Quote(resourcePath) + " is damaged: it holds " +
               std::to_string(header->frames) + " of the " + std::to_string(header->claimedFrames) +
               " frames its header promises");
  }
  return {Insert({std::string(resourcePath), *file, header->Seconds(), streamed}), {}};
}

AudioClip ClipCatalogue::Add(std::string_view resourcePath, double seconds) {
  if (auto known = byPath_.find(resourcePath); known != byPath_.end()) {
    entries_[known->second.id - 1].seconds = seconds;
    return known->second;
  }
  return Insert({std::string(resourcePath), {}, seconds, false});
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
