#pragma once

// The playing parts behind the handles of tween_engine.h. Game code does not use these directly.

#include <cstdint>
#include <functional>

#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"

namespace engine::tween::detail {

// One playable thing on a timeline: a value tween, a path, an interval or a sequence. Its
// position counts from when it was started (or from its start time inside a sequence), the start
// delay included; it renders itself as a pure function of that position, apart from the start
// values it reads once when it first begins.
class Node {
 public:
  Node(uint64_t nodeId, Ease defaultEase) : id(nodeId), ease(defaultEase) {}
  virtual ~Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // Moves to `position` seconds, firing the callbacks passed on the way. Stops early, leaving the
  // node as it is, once the tree it belongs to was killed by one of those callbacks.
  void GoTo(double position);
  // Back to the state before the first loop, without callbacks: start values set, loop count
  // reset. Used by a looping parent sequence.
  void Rewind();

  // Delay plus all loops; a forever loop inside a sequence plays once.
  double Length() const;

  Node& Root();
  bool Dead() const { return killed || completed; }
  bool Aborted() { return Root().killed; }
  virtual bool HasOwner(uint64_t ownerId) const { return owner == ownerId; }
  // Calls `visit` with every node nested in this one, depth first.
  virtual void ForEachNested(const std::function<void(Node&)>& visit) { (void)visit; }
  virtual bool IsSequence() const { return false; }
  virtual void SetRelative(bool relative) { (void)relative; }

  const uint64_t id;
  Node* parent = nullptr;
  uint64_t owner = 0;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease;
  bool realTime = false;
  bool ambient = false;  // read on the root only
  std::function<void()> onStart, onUpdate, onComplete;

  // Play state, kept up to date by GoTo and by the engine.
  double elapsed = 0;       // seconds played so far, for a node the engine drives itself
  bool begun = false;       // start values read and OnStart fired; happens once in a lifetime
  bool completed = false;   // the final loop ended and OnComplete fired
  bool killed = false;      // nothing of this tree may run any more
  bool busy = false;        // GoTo of this tree is on the stack
  bool completing = false;  // the engine is playing it to its end
  bool completeRequested = false;  // to be played to its end once its current step returns
  bool forceFinalLoop = false;     // a forever loop being completed ends with its current loop
  double duration = 0;             // one loop

 protected:
  // Runs the callback in `slot` if set; false when the tree was killed meanwhile. The callback
  // may replace itself through its handle while it runs.
  bool Fire(std::function<void()>& slot);

 private:
  // Reads start values; called once, when the delay has passed for the first time.
  virtual void Begin() {}
  // Shows the state `local` seconds into loop `loop` (0 ≤ local ≤ duration).
  virtual void Render(double local, int64_t loop) = 0;
  // Called between loops of a Restart loop and by Rewind.
  virtual void RestartLoop() {}
  // Shows the state before the first loop.
  virtual void ShowStart() { Render(0, 0); }

  int64_t loopIndex_ = 0;
};

}  // namespace engine::tween::detail
