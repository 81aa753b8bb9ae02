/*
 * Samples keyed timelines into a skeleton's pose, and keeps the tracks, clocks and mix that decide
 * which pose is current. Starting or clearing an animation first has StartMix copy the present
 * pose, then changes the track table. Update only moves clocks and raises dirty_. The work waits
 * for CurrentPose, which rebuilds from the setup pose, applies the tracks from index 0 up and
 * blends the copy in. Entries are shared with callers, so one that has left its track can still be
 * asked whether it ended.
 */
#include "engine/anim/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/device/log.h"

namespace engine::anim {
namespace {

// Completion is judged with a little slack: sixty steps of 1/60 s add up to just under 1.
constexpr double kTimeSlack = 1e-6;

// The index of the key whose span holds `time` (the last key at or before it), or -1 before the
// first key.
template <typename Value>
int SpanAt(const std::vector<Key<Value>>& keys, float time) {
  // Timelines hold a handful of keys: a straight scan beats a search.
  int i = -1;
  while (i + 1 < static_cast<int>(keys.size()) && keys[i + 1].time <= time) ++i;
  return i;
}

// The timeline's value at `time`: the first key's value before it, the last key's after it.
template <typename Value>
Value Sample(const std::vector<Key<Value>>& keys, float time) {
  int i = SpanAt(keys, time);
  // Needs at least one key, since an empty list also arrives here with -1.
  if (i < 0) return keys.front().value;
  if (i + 1 >= static_cast<int>(keys.size())) return keys[i].value;
  const Key<Value>& a = keys[i];
  const Key<Value>& b = keys[i + 1];
  float span = b.time - a.time;
  // SpanAt leaves a.time <= time < b.time, so t runs from 0 towards 1: keys at 1 and 1.5 with time
  // 1.25 give 0.25 / 0.5 = 0.5.
  float t = span > 0 ? (time - a.time) / span : 1;
  return Lerp(a.value, b.value, a.curve.Apply(t));
}

// A gentle start and end for the mix, so the slide has no kink.
float Smooth(float t) {
  t = std::clamp(t, 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

}  // namespace

void Pose::SetToSetup(const SkeletonData& data) {
  bones.resize(data.bones.size());
  for (size_t i = 0; i < data.bones.size(); ++i) {
    const BoneData& b = data.bones[i];
    bones[i] = {b.position, b.rotation, b.scale};
  }
  slots.resize(data.slots.size());
  for (size_t i = 0; i < data.slots.size(); ++i)
    slots[i] = {data.slots[i].color, data.slots[i].attachment};
}

// Only indices both poses have are blended, so an empty `from` changes nothing.
void Pose::BlendFrom(const Pose& from, float alpha) {
  for (size_t i = 0; i < bones.size() && i < from.bones.size(); ++i) {
    BonePose& b = bones[i];
    const BonePose& f = from.bones[i];
    b = {Lerp(f.position, b.position, alpha), Lerp(f.rotation, b.rotation, alpha),
         Lerp(f.scale, b.scale, alpha)};
  }
  for (size_t i = 0; i < slots.size() && i < from.slots.size(); ++i)
    slots[i].color = Lerp(from.slots[i].color, slots[i].color, alpha);
}

// Rotation and translation add to the pose and scale multiplies it, so a bone keyed on two tracks
// gets both effects. Colours and attachments replace. Applying twice without SetToSetup in between
// would therefore accumulate.
void ApplyAnimation(const AnimationData& animation, float time, Pose& pose) {
  time = std::clamp(time, 0.f, animation.duration);
  for (const BoneTimeline& timeline : animation.bones) {
    BonePose& bone = pose.bones[timeline.bone];
    Vec2 v = Sample(timeline.keys, time);
    switch (timeline.property) {
      case BoneTimeline::Property::kRotate:
        bone.rotation += v.x;
        break;
      case BoneTimeline::Property::kTranslate:
        bone.position = bone.position + v;
        break;
      case BoneTimeline::Property::kScale:
        bone.scale = {bone.scale.x * v.x, bone.scale.y * v.y};
        break;
    }
  }
  for (const ColorTimeline& timeline : animation.colors)
    pose.slots[timeline.slot].color = Sample(timeline.keys, time);
  for (const AttachmentTimeline& timeline : animation.attachments) {
    int i = SpanAt(timeline.keys, time);
    // Before its first key a timeline leaves the attachment from the setup pose or a lower track,
    // whereas a colour takes its first key's value at once.
    if (i >= 0) pose.slots[timeline.slot].attachment = timeline.keys[i].value;
  }
}

float TrackEntry::AnimationTime() const {
  double d = animation_->duration;
  if (!loop_) return static_cast<float>(std::min(time_, d));
  // The slack keeps this in step with CompletedLoops: 1.9999999 s into a 2 s loop counts as a
  // finished round, and the small negative remainder becomes 0.
  double t = std::fmod(time_ + kTimeSlack, d) - kTimeSlack;
  return static_cast<float>(std::max(t, 0.0));
}

int TrackEntry::CompletedLoops() const {
  int rounds = static_cast<int>(std::floor((time_ + kTimeSlack) / animation_->duration));
  return loop_ ? rounds : std::min(rounds, 1);
}

WaitAwaiter WaitForComplete(TrackEntryPtr entry) {
  // The lambda holds its own reference, so the entry outlives its track for as long as the wait
  // needs it.
  return WaitUntil([entry] { return !entry || entry->IsComplete() || entry->Ended(); });
}

AnimationState::AnimationState(SkeletonDataPtr data) : data_(std::move(data)) {
  pose_.SetToSetup(*data_);
}

TrackEntryPtr AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
  const AnimationData* animation = data_->FindAnimation(name);
  if (!animation || track < 0) {
    LogError(data_->path + ": no animation \"" + name + "\" to play on track " +
             std::to_string(track));
    return nullptr;
  }
  auto entry = std::make_shared<TrackEntry>(*animation, track, loop);
  // Must come before the table changes, because the copied pose has to include the outgoing entry.
  StartMix(entry);
  // Growing may leave null tracks below the new one, which is why the loops over tracks_ test for
  // null.
  if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
  if (tracks_[track]) tracks_[track]->ended_ = true;
  tracks_[track] = entry;
  return entry;
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size() || !tracks_[track]) return;
  StartMix(nullptr);
  tracks_[track]->ended_ = true;
  tracks_[track] = nullptr;
}

void AnimationState::ClearTracks() {
  // Each clear restarts the mix, but with mixElapsed_ at 0 the bones and colours still equal the
  // first copy, so they do not jump.
  for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

TrackEntryPtr AnimationState::Current(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[track];
}

const TrackEntry* AnimationState::Highest() const {
  for (size_t i = tracks_.size(); i-- > 0;)
    if (tracks_[i]) return tracks_[i].get();
  return nullptr;
}

void AnimationState::StartMix(TrackEntryPtr cause) {
  dirty_ = true;
  if (mixSeconds_ <= 0) return;
  // The slide starts from the pose as it is now, mid-mix included.
  mixFrom_ = CurrentPose();
  mixElapsed_ = 0;
  mixing_ = true;
  mixCause_ = std::move(cause);
  // CurrentPose has just lowered the flag, and the caller is about to change the tracks.
  dirty_ = true;
}

void AnimationState::Update(double seconds) {
  // Written this way round, the test also turns away NaN.
  if (!(seconds > 0)) return;
  for (const TrackEntryPtr& entry : tracks_) {
    if (!entry) continue;
    // Asked before the clock moves, so the step that reaches the end still redraws the final pose.
    if (entry->Moving()) dirty_ = true;
    entry->time_ += seconds;
  }
  if (mixing_) {
    mixElapsed_ += seconds;
    if (mixElapsed_ + kTimeSlack >= mixSeconds_) {
      mixing_ = false;
      mixCause_ = nullptr;
    }
    dirty_ = true;
  }
}

bool AnimationState::Moving() const {
  if (mixing_) return true;
  return std::any_of(tracks_.begin(), tracks_.end(),
                     [](const TrackEntryPtr& e) { return e && e->Moving(); });
}

bool AnimationState::Ambient() const {
  if (!Moving()) return false;
  // A mix begun by a clear has no cause and so is not ambient.
  if (mixing_ && !(mixCause_ && mixCause_->ambient)) return false;
  return std::all_of(tracks_.begin(), tracks_.end(),
                     [](const TrackEntryPtr& e) { return !e || !e->Moving() || e->ambient; });
}

// The reference is to pose_, which the next rebuild overwrites; StartMix copies it for that
// reason.
const Pose& AnimationState::CurrentPose() {
  if (!dirty_) return pose_;
  dirty_ = false;
  pose_.SetToSetup(*data_);
  for (const TrackEntryPtr& entry : tracks_)
    if (entry) ApplyAnimation(entry->Animation(), entry->AnimationTime(), pose_);
  if (mixing_) pose_.BlendFrom(mixFrom_, Smooth(static_cast<float>(mixElapsed_ / mixSeconds_)));
  return pose_;
}

}  // namespace engine::anim
