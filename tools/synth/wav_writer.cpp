/*
 * Builds a complete WAV file in one memory buffer and then writes it in a single call. The 44-byte
 * header goes in first, followed by interleaved left and right samples, each dithered and rounded
 * to 16 bits on the way. Little-endian order is produced by shifting, so the bytes do not depend
 * on the host.
 */
#include "tools/synth/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

#include "tools/synth/random.h"

namespace synth {
namespace {

// Appends the low `bytes` bytes of `value`, lowest first: Put(out, 0x1234, 2) adds 0x34, then
// 0x12.
void Put(std::vector<char>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char(value >> (8 * i)));
}

int16_t Quantize(float sample, Random& dither) {
  const double tpdf = (dither.Signed() + dither.Signed()) * 0.5;
  // The clamp must come before the cast: a sample of 1.5 scales to about 49150, which int16_t
  // cannot hold.
  const double scaled = std::round(double(sample) * 32767.0 + tpdf);
  return int16_t(std::clamp(scaled, -32768.0, 32767.0));
}

}  // namespace

std::string WriteWav16(const std::filesystem::path& file, const StereoBuffer& sound,
                       uint64_t ditherSeed) {
  constexpr int kChannels = 2;
  constexpr int kBlock = kChannels * 2;
  const uint32_t dataBytes = uint32_t(sound.Frames() * kBlock);
  std::vector<char> out;
  out.reserve(44 + dataBytes);
  for (char c : std::string("RIFF")) out.push_back(c);
  // This size counts what follows its own field: 44 header bytes less the first 8, plus the
  // samples.
  Put(out, 36 + dataBytes, 4);
  for (char c : std::string("WAVEfmt ")) out.push_back(c);
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, kChannels, 2);
  Put(out, kSampleRate, 4);
  Put(out, kSampleRate * kBlock, 4);
  Put(out, kBlock, 2);
  Put(out, 16, 2);
  for (char c : std::string("data")) out.push_back(c);
  Put(out, dataBytes, 4);
  // One generator serves both channels, so the left-then-right order of draws is part of what a
  // seed reproduces.
  Random dither(ditherSeed);
  for (size_t i = 0; i < sound.Frames(); ++i) {
    Put(out, uint16_t(Quantize(sound.left[i], dither)), 2);
    Put(out, uint16_t(Quantize(sound.right[i], dither)), 2);
  }

  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  if (!stream.write(out.data(), std::streamsize(out.size())))
    return "cannot write " + file.string();
  return {};
}

}  // namespace synth
