#pragma once

#include "tools/synth/stereo_buffer.h"

namespace synth {

// The garden's music: 20 bars at 75 beats a minute (64 s) that loop without a seam.
StereoBuffer RenderNightGarden();

}  // namespace synth
