/*
 * Sums a scaled buffer into another in place; neither changes length, so a longer source loses its
 * tail.
 */
#include "tools/synth/stereo_buffer.h"

#include <algorithm>

namespace synth {

void StereoBuffer::Mix(const StereoBuffer& other, float gain) {
  const size_t n = std::min(Frames(), other.Frames());
  for (size_t i = 0; i < n; ++i) {
    left[i] += other.left[i] * gain;
    right[i] += other.right[i] * gain;
  }
}

}  // namespace synth
