#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// The shape of a RIFF/WAVE file's sample data, read from its header alone.
struct WavHeader {
  int sampleRate = 0;
  int channels = 0;
  int bitsPerSample = 0;
  long long frames = 0;          // what the file holds
  long long claimedFrames = -1;  // what the header promises; -1 when left open by the writer

  double Seconds() const { return sampleRate > 0 ? double(frames) / sampleRate : 0.0; }
};

// Nothing when the file is missing, not a WAVE file, or its header is inconsistent.
std::optional<WavHeader> ReadWavHeader(const std::filesystem::path& path);

}  // namespace engine
