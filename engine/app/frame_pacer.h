#pragma once

#include <cstdint>

namespace engine {

// Decides which frames are presented. The game ticks 60 times a second whatever is on screen
// (fades, tap locks and routines count ticks), but presenting a frame is what costs: drawing
// the whole screen, and on a phone, the battery. So a tick is presented when:
//
//   - nothing changed since the last present: never (a still screen is not drawn again);
//   - a lively change was made, or the player is touching the screen (pressing, dragging,
//     flicking, or any pointer event during the tick): at once, 60 frames a second;
//   - only ambient motion changed (tweens with SetAmbient, components with SetAmbient, code in
//     an AmbientScope; see engine/tween/tween_engine.h): every kAmbientTicks-th tick, so an
//     idle screen of twinkling stars is presented at most 30 times a second; and once the
//     player has left the screen alone for kRestingTicks, every kRestingAmbientTicks-th tick
//     (20 a second), until the next touch or key. The world still ticks at 60: only fewer of
//     its frames are shown, and a lively change is shown at once as ever.
//
// The app asks Due after each tick and calls Presented once it has drawn; the driver draws
// only on command and does not use it.
class FramePacer {
 public:
  // Ticks between presents while only ambient motion changes: 2 → 30 frames a second.
  static constexpr int kAmbientTicks = 2;
  // Without a touch or a key for 30 s, ambient motion is shown every third tick: 20 a second.
  static constexpr int kRestingTicks = 30 * 60;
  static constexpr int kRestingAmbientTicks = 3;

  // After a tick: whether to draw and present it. `touching`: a finger (or the mouse button)
  // is down, or a pointer event or a key arrived during the tick.
  bool Due(bool touching);
  // The frame was presented; changes are counted from here.
  void Presented();

 private:
  uint64_t presentedChanges_ = 0;
  uint64_t presentedLively_ = 0;
  int ticksSincePresent_ = kRestingAmbientTicks;
  int ticksSinceInput_ = 0;
};

}  // namespace engine
