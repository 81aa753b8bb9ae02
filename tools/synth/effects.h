#pragma once

#include "tools/synth/stereo_buffer.h"

namespace synth {

// The sound effects. Each is quieter than the music's peak and ends in exact silence.
StereoBuffer RenderTap();      // a soft wooden bubble, 0.1 s
StereoBuffer RenderBuyItem();  // a two-note chime, 0.9 s
StereoBuffer RenderHarvest();  // a rising sparkle, 1.1 s

}  // namespace synth
