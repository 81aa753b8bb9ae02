#pragma once

#include "tools/synth/stereo_buffer.h"

namespace synth {

// Scales the sound so its loudest sample sits at `peakDbfs`.
void NormalizePeak(StereoBuffer& sound, double peakDbfs);

// Brings the last `seconds` smoothly down to exact silence, so a cut tail never clicks.
void FadeOutEnd(StereoBuffer& sound, double seconds);

}  // namespace synth
