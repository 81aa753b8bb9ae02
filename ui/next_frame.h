#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/world.h"

namespace mirumoa {

// Waits until the next frame of `world` has begun. engine::NextFrame() would let a routine that
// was started while a frame's input was handled (a tap) or during its updates take its next step
// in that same frame's routine pass, before anything was drawn; fades and the tap locks count
// drawn frames, so they wait with this instead.
engine::WaitAwaiter NextFrameIn(engine::World& world);

}  // namespace mirumoa
