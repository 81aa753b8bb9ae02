#pragma once

#include <filesystem>
#include <optional>

#include "engine/audio/wav_header.h"

namespace engine {

// The shape of an Ogg Vorbis file's sound without decoding it: the rate and channels from its
// identification header, and the frames from the granule position of its last page (the number
// of samples a channel holds when the stream ends). `bitsPerSample` stays 0: Vorbis has none.
// Nothing when the file is missing, not Ogg Vorbis, or cut short of its last page.
std::optional<WavHeader> ReadOggVorbisHeader(const std::filesystem::path& path);

}  // namespace engine
