#pragma once

// Tweens, paths, sequences and delayed calls, all owned and played by one TweenEngine:
//
//   engine.Sequence()
//       .Append(engine.To(getAlpha, setAlpha, 0.f, 1.5f))
//       .Append(engine.To(getAlpha, setAlpha, 1.f, 1.5f))
//       .SetLoops(-1)
//       .SetOwner(objectId);
//
// Tweens act only through getter and setter functions. Each may carry an owner id (0 = none);
// when an object goes away, KillOwner stops every tween and sequence that touches it, so no
// setter runs on a dead object. Handles are small values naming a tween by id: copy them freely;
// once the tween has finished or was killed, a handle does nothing and IsActive() is false. The
// engine must outlive its handles.
//
// Timing: a tween starts counting on the first Update after it was made. It waits out its start
// delay, then reads its start value from the getter (so it moves from wherever the value is at
// that moment), fires OnStart, and from then on sets the value on every Update. A frame that
// jumps past the end never overshoots: the last update sets exactly the end value, then
// OnComplete fires once. With loops, OnUpdate fires each frame and OnComplete after the final
// loop only; forever loops never complete on their own.
//
// Callbacks may make, kill or complete any tween, their own included, while Update runs.
// Tweens made during an Update start on the next one.
//
// Ambient motion: the app presents 60 frames a second while anything lively moves, but at most
// 30 while only ambient loops do (a twinkling star, fireflies, an animal's idle loop, a pulsing
// button), which spares a phone's battery on a screen left open. Every tween is lively unless it
// is marked where it is made:
//
//   tweens.Sequence()
//       .Append(tweens.To(getAlpha, setAlpha, 1.f, 1.2f))
//       .Append(tweens.To(getAlpha, setAlpha, 0.2f, 1.2f))
//       .SetLoops(-1)
//       .SetAmbient()
//       .SetOwner(star.Id());
//
// Mark only motion a player would not miss at half the rate; anything that answers the player
// or tells them something (a fade, a flying coin, a popup opening) stays lively. Components that
// move things themselves are marked with Component::SetAmbient, and code that moves both ways
// with engine::AmbientScope (engine/scene/change_counter.h). Ticks stay 1/60 s either way, so
// ambient tweens keep their timing; only presenting is thinned (engine/app/frame_pacer.h).

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/vec.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"
#include "engine/tween/sequence_node.h"
#include "engine/tween/tween_node.h"

namespace engine::tween {

template <typename T>
using Getter = std::function<T()>;
template <typename T>
using Setter = std::function<void(T)>;
using Callback = std::function<void()>;
using TweenId = uint64_t;  // 0 names nothing

class TweenEngine;

// The options every tween and sequence has. Each setter returns the handle, for chaining, and
// does nothing (with a log warning) on a handle whose tween is gone.
template <typename Self>
class TweenOptions {
 public:
  // Default kDefaultEase for tweens, Linear for sequences (where it eases the whole timeline).
  Self& SetEase(Ease ease);
  // Seconds to wait before starting; not repeated by loops. Inside a sequence it shifts the part.
  Self& SetDelay(float seconds);
  // Count real (unscaled) time instead of scaled time. Parts of a sequence follow the sequence.
  Self& SetRealTime(bool realTime = true);
  // Ambient motion: a loop that only keeps a resting screen alive (a twinkle, a pulse, an idle
  // sway). Its changes, and those of its callbacks, may wait for the idle frame rate while
  // nothing lively moves. Parts of a sequence follow the sequence.
  Self& SetAmbient(bool ambient = true);
  Self& SetOwner(uint64_t ownerId);
  // Once in a lifetime, when the delay has passed and the start value was read.
  Self& OnStart(Callback callback);
  // After every update that set a value.
  Self& OnUpdate(Callback callback);
  // Once, after the final loop has set the end value (or when killed with complete = true). A
  // part of a looping sequence completes again on every loop of the sequence.
  Self& OnComplete(Callback callback);

  // Stops it. complete = true first jumps to the end state and fires OnComplete (a forever loop
  // ends with its current loop). Killing a part of a sequence acts on the whole sequence.
  // False when the tween had already gone.
  bool Kill(bool complete = false);
  bool IsActive() const;
  TweenId Id() const { return id_; }
  TweenEngine* Engine() const { return engine_; }

 protected:
  TweenOptions() = default;
  TweenOptions(TweenEngine* engine, TweenId id) : engine_(engine), id_(id) {}
  detail::Node* Find() const;
  Self& Chain() { return static_cast<Self&>(*this); }

  TweenEngine* engine_ = nullptr;
  TweenId id_ = 0;
};

// A value tween, path or delayed call.
class Tween : public TweenOptions<Tween> {
 public:
  Tween() = default;

  // count: number of plays, -1 = forever (inside a sequence, forever counts as once).
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // The end value given to To is an offset from the start value read when the tween starts.
  Tween& SetRelative(bool relative = true);

 private:
  friend class TweenEngine;
  using TweenOptions::TweenOptions;
};

// A timeline. Parts are placed at start times while it is built, so give each part its delay
// and loops before adding it. A part must be a tween or sequence that has not started and is in
// no other sequence; from then on the sequence plays it on the sequence's clock, and KillOwner
// of a part's owner kills the whole sequence. Building calls on a sequence that has started are
// refused with a log warning, as are unfit parts. Times in seconds.
class TweenSequence : public TweenOptions<TweenSequence> {
 public:
  TweenSequence() = default;

  // At the current end of the timeline.
  template <typename Part>
  TweenSequence& Append(const TweenOptions<Part>& part) {
    return Place(detail::Placement::kAppend, 0, part.Engine(), part.Id());
  }
  // At the start time of the tween or sequence added last.
  template <typename Part>
  TweenSequence& Join(const TweenOptions<Part>& part) {
    return Place(detail::Placement::kJoin, 0, part.Engine(), part.Id());
  }
  // At `time` from the start of the timeline; may lengthen it.
  template <typename Part>
  TweenSequence& Insert(float time, const TweenOptions<Part>& part) {
    return Place(detail::Placement::kInsert, time, part.Engine(), part.Id());
  }
  TweenSequence& AppendInterval(float seconds);
  // Moves everything already placed later by `seconds`. Unlike the start delay, this pause is
  // part of every loop.
  TweenSequence& PrependInterval(float seconds);
  TweenSequence& AppendCallback(Callback callback);
  // Fires when the timeline reaches `time`, on every loop; may lengthen it.
  TweenSequence& InsertCallback(float time, Callback callback);
  // count: number of plays, -1 = forever. Every loop starts again from the beginning with every
  // part back at its start value; the start delay and OnStart are not repeated.
  TweenSequence& SetLoops(int count);

 private:
  friend class TweenEngine;
  using TweenOptions::TweenOptions;
  TweenSequence& Place(detail::Placement placement, float time, const TweenEngine* partEngine,
                       TweenId part);
};

class TweenEngine {
 public:
  TweenEngine();
  ~TweenEngine();
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;

  // Moves the value from where it is when the tween starts to `end`.
  Tween To(Getter<float> get, Setter<float> set, float end, float duration);
  Tween To(Getter<Vec2> get, Setter<Vec2> set, Vec2 end, float duration);
  Tween To(Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float duration);
  Tween To(Getter<Color> get, Setter<Color> set, Color end, float duration);
  // Sets the value to `start` at once and moves it back to the value it had before.
  Tween From(Getter<float> get, Setter<float> set, float start, float duration);
  Tween From(Getter<Vec2> get, Setter<Vec2> set, Vec2 start, float duration);
  Tween From(Getter<Vec3> get, Setter<Vec3> set, Vec3 start, float duration);
  Tween From(Getter<Color> get, Setter<Color> set, Color start, float duration);
  // Moves a position along a Catmull-Rom curve from where it is when the tween starts through
  // `waypoints`, at even speed (before the ease), ending exactly on the last waypoint.
  Tween Path(Getter<Vec3> get, Setter<Vec3> set, std::vector<Vec3> waypoints, float duration,
             int subdivisionsPerSegment = 10);
  TweenSequence Sequence();
  // Calls `call` once, `seconds` from now, in scaled or real time.
  Tween DelayedCall(float seconds, Callback call, bool realTime = false);

  // Once per frame: seconds of scaled and of real time since the last frame. Negative or NaN
  // deltas count as 0. A call from inside a tween callback is ignored.
  void Update(float scaledDelta, float unscaledDelta);

  // Kills, without completing, every tween and sequence that has this owner or contains a part
  // that has it. Returns how many were running. Owner 0 kills nothing.
  int KillOwner(uint64_t ownerId);
  // As TweenOptions::Kill.
  bool Kill(TweenId id, bool complete = false);
  // Kills everything without completing it.
  void KillAll();

  // Tweens, sequences and delayed calls still to play, counting a sequence once with its parts.
  int RunningCount() const;
  bool IsActive(TweenId id) const;

 private:
  template <typename>
  friend class TweenOptions;
  friend class TweenSequence;

  template <typename T>
  Tween MakeValue(Getter<T> get, Setter<T> set, T target, float duration, bool from);
  template <typename N, typename... Args>
  N& Adopt(Args&&... args);
  detail::Node* Find(TweenId id) const;
  detail::Node* FindForChange(TweenId id) const;
  void Place(TweenId sequence, detail::Placement placement, float time,
             const TweenEngine* partEngine, TweenId part);
  detail::SequenceNode* FindSequenceForChange(TweenId id) const;
  void Drive(detail::Node& root, double position);
  void Complete(detail::Node& root);
  // Frees what has finished, unless a callback is on the stack.
  void Reap();

  std::unordered_map<TweenId, std::unique_ptr<detail::Node>> nodes_;
  std::vector<detail::Node*> roots_;  // in the order made; may hold nested and dead ones
  TweenId nextId_ = 1;
  int depth_ = 0;  // > 0 while tween callbacks may be running
  bool updating_ = false;
};

}  // namespace engine::tween
