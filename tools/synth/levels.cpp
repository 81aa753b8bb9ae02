/*
 * Adjusts finished sounds in place, with one gain for both channels so the stereo balance stays
 * put.
 */
#include "tools/synth/levels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

void NormalizePeak(StereoBuffer& sound, double peakDbfs) {
  float highest = 0;
  for (size_t i = 0; i < sound.Frames(); ++i) {
    highest = std::max({highest, std::abs(sound.left[i]), std::abs(sound.right[i])});
  }
  // Silence has no peak to scale from, and dividing by it would fail.
  if (highest <= 0) return;
  const float gain = float(std::pow(10.0, peakDbfs / 20.0) / highest);
  for (size_t i = 0; i < sound.Frames(); ++i) {
    sound.left[i] *= gain;
    sound.right[i] *= gain;
  }
}

void FadeOutEnd(StereoBuffer& sound, double seconds) {
  const size_t length = std::min(sound.Frames(), FramesOf(seconds));
  const size_t first = sound.Frames() - length;
  for (size_t k = 0; k < length; ++k) {
    // Counting from k + 1 makes x reach 1 on the last frame, where the gain is 0.
    const double x = double(k + 1) / double(length);
    const float gain = float(0.5 + 0.5 * std::cos(std::numbers::pi * x));
    sound.left[first + k] *= gain;
    sound.right[first + k] *= gain;
  }
}

}  // namespace synth
