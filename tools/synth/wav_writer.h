#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "tools/synth/stereo_buffer.h"

namespace synth {

// Writes 16-bit stereo PCM at kSampleRate, with a little triangular dither from a fixed seed so
// quiet tails fade into noise rather than into stepped distortion. Empty on success, else why not.
std::string WriteWav16(const std::filesystem::path& file, const StereoBuffer& sound,
                       uint64_t ditherSeed);

}  // namespace synth
