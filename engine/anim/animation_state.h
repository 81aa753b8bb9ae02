#pragma once

// Playing a skeleton's animations:
//
//   AnimationState state(SkeletonLibrary::Load("Skeletons/Cat").data);
//   TrackEntryPtr walk = state.SetAnimation(0, "walk", /*loop=*/true);
//   state.Update(1.0 / 60);               // every frame
//   const Pose& pose = state.CurrentPose();
//
// Animations play on numbered tracks. Each frame the pose starts from the skeleton's setup pose
// and the tracks apply in ascending order, so a higher track overrides what it keys. Setting or
// clearing an animation does not jump: for the mix time the pose slides from where it was to
// the new one. A once animation holds its last pose when it ends and stays on its track; a
// looping one plays until replaced. Routines wait for an entry with WaitForComplete.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/scene/routine.h"

namespace engine::anim {

struct BonePose {
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
};

struct SlotPose {
  Color color;
  int attachment = -1;
};

// The bones' local values and the slots' looks at one moment.
struct Pose {
  std::vector<BonePose> bones;
  std::vector<SlotPose> slots;

  void SetToSetup(const SkeletonData& data);
  // Moves this pose `alpha` of the way from `from` towards itself (0: from, 1: unchanged).
  // Attachments are this pose's.
  void BlendFrom(const Pose& from, float alpha);
};

// Applies an animation at `time` seconds into it (clamped to its length) onto the pose.
void ApplyAnimation(const AnimationData& animation, float time, Pose& pose);

// One animation on a track, from the moment it is set until it is replaced or cleared.
class TrackEntry {
 public:
  TrackEntry(const AnimationData& animation, int track, bool loop)
      : animation_(&animation), track_(track), loop_(loop) {}

  const std::string& Name() const { return animation_->name; }
  const AnimationData& Animation() const { return *animation_; }
  int Track() const { return track_; }
  bool Loop() const { return loop_; }
  // Seconds since it was set.
  double TrackTime() const { return time_; }
  // Where in the animation the pose is: wraps for a loop, holds at the end for a once.
  float AnimationTime() const;
  // Completed at least once: a once animation reached its end, a loop finished a round.
  bool IsComplete() const { return CompletedLoops() > 0; }
  int CompletedLoops() const;
  // Replaced by another animation on its track, or cleared.
  bool Ended() const { return ended_; }
  // Still changing the pose with time (a loop, or a once animation before its end).
  bool Moving() const { return !ended_ && (loop_ || !IsComplete()); }

  // Motion that only decorates a screen at rest (idle loops): the app may draw it at a lower
  // frame rate. Set by whoever plays it; false unless set.
  bool ambient = false;

 private:
  friend class AnimationState;
  const AnimationData* animation_;
  int track_;
  bool loop_;
  double time_ = 0;
  bool ended_ = false;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

// For a routine: `co_await WaitForComplete(entry)` waits until the entry completes, or leaves
// its track without completing (so an interrupted wait never hangs). A null entry (an unknown
// animation) does not wait.
WaitAwaiter WaitForComplete(TrackEntryPtr entry);

class AnimationState {
 public:
  static constexpr float kDefaultMixSeconds = 0.15f;

  explicit AnimationState(SkeletonDataPtr data);

  const SkeletonData& Data() const { return *data_; }
  float MixSeconds() const { return mixSeconds_; }
  void SetMixSeconds(float seconds) { mixSeconds_ = seconds < 0 ? 0 : seconds; }

  // Replaces the track's animation, starting from its beginning. An unknown name or a negative
  // track logs an error and returns null, leaving the track as it was.
  TrackEntryPtr SetAnimation(int track, const std::string& name, bool loop);
  void ClearTrack(int track);
  void ClearTracks();
  // The track's entry, or null.
  TrackEntryPtr Current(int track) const;
  // The entry of the highest track that has one, or null.
  const TrackEntry* Highest() const;

  // Advances every track and the mix.
  void Update(double seconds);
  // The pose changes with time: some entry is moving or a mix is under way.
  bool Moving() const;
  // Moving, and only by ambient entries (a mix counts as the entry that started it).
  bool Ambient() const;

  // The pose at the current times, worked out when something changed since the last call.
  const Pose& CurrentPose();

 private:
  // `cause` is the entry whose start slides in; null for a clear.
  void StartMix(TrackEntryPtr cause);

  SkeletonDataPtr data_;
  std::vector<TrackEntryPtr> tracks_;
  float mixSeconds_ = kDefaultMixSeconds;
  Pose pose_, mixFrom_;
  double mixElapsed_ = 0;
  bool mixing_ = false;
  TrackEntryPtr mixCause_;
  bool dirty_ = true;
};

}  // namespace engine::anim
