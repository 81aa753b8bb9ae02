#include "engine/audio/ogg_header.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {
namespace {

constexpr char kCapture[] = "OggS";
constexpr size_t kPageHeaderBytes = 27;
// The last page starts within this many bytes of the end: a page holds at most 65 307 bytes.
constexpr std::streamoff kTailBytes = 65536 + kPageHeaderBytes;

uint64_t Le64(const unsigned char* p) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

uint32_t Le32(const unsigned char* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

}  // namespace

std::optional<WavHeader> ReadOggVorbisHeader(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  // The first page holds the identification packet alone: its header, one lacing byte, then
  // "\x01vorbis", the version, the channels and the rate.
  std::array<unsigned char, kPageHeaderBytes + 1 + 16> first{};
  in.seekg(0);
  if (size < std::streamoff(first.size()) ||
      !in.read(reinterpret_cast<char*>(first.data()), first.size()))
    return std::nullopt;
  const unsigned char* packet = first.data() + kPageHeaderBytes + 1;
  if (std::memcmp(first.data(), kCapture, 4) != 0 || first[26] != 1 ||
      std::memcmp(packet, "\x01vorbis", 7) != 0 || Le32(packet + 7) != 0)
    return std::nullopt;
  WavHeader header;
  header.channels = packet[11];
  header.sampleRate = int(Le32(packet + 12));
  if (header.channels == 0 || header.sampleRate <= 0) return std::nullopt;

  const std::streamoff tail = std::min(size, kTailBytes);
  std::vector<unsigned char> end(static_cast<size_t>(tail));
  in.seekg(size - tail);
  if (!in.read(reinterpret_cast<char*>(end.data()), tail)) return std::nullopt;
  // The last page marked as the end of the stream (header type flag 4).
  for (size_t at = end.size() - kPageHeaderBytes + 1; at-- > 0;) {
    if (std::memcmp(end.data() + at, kCapture, 4) != 0 || (end[at + 5] & 4) == 0) continue;
    const uint64_t granule = Le64(end.data() + at + 6);
    if (granule == 0 || granule > uint64_t(1) << 40) return std::nullopt;
    header.frames = static_cast<long long>(granule);
    return header;
  }
  return std::nullopt;
}

}  // namespace engine
