/*
 * Reads a sound file's format and length by walking its RIFF chunks, without loading the samples.
 * After the 12-byte RIFF/WAVE preamble, the walk takes the format from the fmt chunk, skips chunks
 * it does not know, and ends at the data chunk, where the byte count becomes a frame count. The
 * fmt chunk has to come before the data chunk.
 */
#include "engine/audio/wav_header.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

// Puts the bytes together lowest first, whatever the host's own byte order: 44 AC 00 00 gives
// 44100.
uint32_t Le32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t Le16(const unsigned char* p) {
  return uint16_t(p[0] | p[1] << 8);
}

}  // namespace

std::optional<WavHeader> ReadWavHeader(const std::filesystem::path& path) {
  std::error_code error;
  const auto fileSize = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::array<unsigned char, 12> riff{};
  if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
  if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
    return std::nullopt;
  }

  WavHeader header;
  int blockAlign = 0;
  // Counts the bytes passed so far, so that at the data chunk fileSize - offset is what follows
  // that chunk's header.
  std::uintmax_t offset = riff.size();
  std::array<unsigned char, 8> chunk{};
  while (in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
    offset += chunk.size();
    const uint32_t size = Le32(chunk.data() + 4);
    if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
      std::array<unsigned char, 16> fmt{};
      if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) {
        return std::nullopt;
      }
      header.channels = Le16(fmt.data() + 2);
      header.sampleRate = int(Le32(fmt.data() + 4));
      blockAlign = Le16(fmt.data() + 12);
      header.bitsPerSample = Le16(fmt.data() + 14);
      // Skips whatever a longer fmt chunk holds past its first 16 bytes, plus the pad byte after
      // an odd size; a size of 18 skips 2.
      in.seekg(std::streamoff(size - fmt.size() + (size & 1)), std::ios::cur);
    } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
      // A data chunk met before any fmt chunk still has blockAlign 0 and is refused here, ahead of
      // the divisions below.
      if (blockAlign <= 0 || header.sampleRate <= 0 || header.channels <= 0) return std::nullopt;
      // Streamed writers may leave the size open; what the file holds is what plays.
      const std::uintmax_t bytes = std::min<std::uintmax_t>(size, fileSize - offset);
      // The division drops an incomplete last frame: 10 bytes at 4 per frame count as 2.
      header.frames = static_cast<long long>(bytes / std::uintmax_t(blockAlign));
      if (size != 0 && size != 0xffffffffu)
        header.claimedFrames = static_cast<long long>(size / uint32_t(blockAlign));
      return header;
    } else {
      in.seekg(std::streamoff(size + (size & 1)), std::ios::cur);
    }
    offset += size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace engine
