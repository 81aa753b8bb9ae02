#pragma once

#include "tools/synth/voice.h"

namespace synth {

// The garden's little orchestra.
const Timbre& MusicBox();  // a plucked steel tine: clear fundamental, brief metallic shimmer
const Timbre& Piano();     // a soft felt hammer on a string: warm, slowly darkening
const Timbre& Pad();       // a breath of strings: slow swell, no edge
const Timbre& Bass();      // round and low, more felt than heard
const Timbre& Celesta();   // small bright bells for the effects

}  // namespace synth
