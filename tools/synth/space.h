#pragma once

#include "tools/synth/stereo_buffer.h"

namespace synth {

// The room the instruments sound in: a feedback network of eight damped delay lines.
struct ReverbSettings {
  double decaySeconds;  // time to fall by 60 dB
  double preDelaySeconds;
  double damping;  // 0..1: how much each pass through a line dulls the highs
};

// Echoes bouncing left and right, each darker than the one before.
struct EchoSettings {
  double delaySeconds;
  double feedback;
  double damping;
};

// Both return only the effect's output (no dry signal), as long as the input. With `periodic`
// the input is taken as one turn of an endless loop: the effect first runs over it once to fill
// its lines, so the tail of the end is what sounds at the start and the result loops seamlessly.
StereoBuffer Reverberate(const StereoBuffer& input, const ReverbSettings& settings, bool periodic);
StereoBuffer Echo(const StereoBuffer& input, const EchoSettings& settings, bool periodic);

}  // namespace synth
