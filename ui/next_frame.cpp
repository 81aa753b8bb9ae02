#include "ui/next_frame.h"

#include <cstdint>
#include <map>
#include <memory>

namespace mirumoa {
namespace {

// How many frames of one world have ended. The world owns the counter through its end-of-frame
// system, so the counter goes when the world goes.
struct EndedFrames {
  uint64_t count = 0;
};

std::shared_ptr<EndedFrames> EndedFramesOf(engine::World& world) {
  static std::map<const engine::World*, std::weak_ptr<EndedFrames>> counters;
  std::weak_ptr<EndedFrames>& slot = counters[&world];
  if (std::shared_ptr<EndedFrames> counter = slot.lock()) return counter;
  auto counter = std::make_shared<EndedFrames>();
  world.AddEndOfFrameSystem([counter] { ++counter->count; });
  slot = counter;
  return counter;
}

}  // namespace

engine::WaitAwaiter NextFrameIn(engine::World& world) {
  std::shared_ptr<EndedFrames> ended = EndedFramesOf(world);
  const uint64_t frame = world.FrameCount();
  const uint64_t endedBefore = ended->count;
  // Suspended inside frame N, the routine goes on in frame N + 1; suspended between frames
  // (after frame N ended, while frame N + 1's input is handled), it goes on in frame N + 2.
  // Which of the two it was shows in frame N + 1: only inside a frame is that frame's end still
  // to come after the suspension.
  return engine::WaitUntil([&world, ended, frame, endedBefore] {
    const uint64_t now = world.FrameCount();
    if (now >= frame + 2) return true;
    return now == frame + 1 && ended->count > endedBefore;
  });
}

}  // namespace mirumoa
