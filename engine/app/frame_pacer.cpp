/*
 * Compares the running change counts with those stored by Presented, so a change stays pending
 * until a frame showing it is presented.
 */
#include "engine/app/frame_pacer.h"

#include "engine/scene/change_counter.h"

namespace engine {

bool FramePacer::Due(bool touching) {
  if (touching)
    ticksSinceInput_ = 0;
  else if (ticksSinceInput_ < kRestingTicks)
    ++ticksSinceInput_;
  // Stops at 3, the longest wait tested below, so a long still spell cannot overflow it.
  if (ticksSincePresent_ < kRestingAmbientTicks) ++ticksSincePresent_;
  if (VisualChangeCount() == presentedChanges_) return false;
  if (touching || LivelyChangeCount() != presentedLively_) return true;
  return ticksSincePresent_ >=
         (ticksSinceInput_ >= kRestingTicks ? kRestingAmbientTicks : kAmbientTicks);
}

void FramePacer::Presented() {
  presentedChanges_ = VisualChangeCount();
  presentedLively_ = LivelyChangeCount();
  ticksSincePresent_ = 0;
}

}  // namespace engine
