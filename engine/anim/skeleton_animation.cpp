/*
 * Puts an AnimationState on a scene object: loads the skeleton when first needed, steps it with
 * the world's clock and turns its pose into textured quads. Configure only records settings, and
 * Awake starts the configured animation. Playing and drawing calls go through Load, which builds
 * the state once and remembers a failure until SetSkeleton names another file. Whatever alters the
 * picture also calls MarkVisualChange.
 */
#include "engine/anim/skeleton_animation.h"

#include <cmath>
#include <numbers>

#include "engine/device/log.h"
#include "engine/scene/change_counter.h"
#include "engine/scene/game_object.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"

namespace engine::anim {
namespace {

// Translation, then rotation (degrees), then scale.
Affine Placement(Vec2 position, float degrees, Vec2 scale) {
  float r = degrees * std::numbers::pi_v<float> / 180.f;
  float cs = std::cos(r), sn = std::sin(r);
  // The first two numbers are where the x axis goes, the next two the y axis, the last two the
  // offset. At 90 degrees with scale (2, 1) the x axis becomes (0, 2).
  return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

Color Tint(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void SkeletonAnimation::Configure(Properties& p) {
  path_ = p.String("skeleton").value_or("");
  if (path_.empty()) throw DataError("property 'skeleton' names the skeleton file");
  startAnimation_ = p.String("animation").value_or("");
  startTrack_ = p.Int("track").value_or(0);
  if (startTrack_ < 0) throw DataError("property 'track' should not be negative");
  startLoop_ = p.Bool("loop").value_or(true);
  startAmbient_ = p.Bool("ambient").value_or(false);
  mixSeconds_ = p.Float("mix").value_or(mixSeconds_);
  color_ = p.Colour("color").value_or(color_);
}

std::optional<std::string> SkeletonAnimation::Validate() {
  // Asks the library directly and leaves state_ and loadFailed_ alone, so checking does not start
  // anything.
  ParsedSkeleton parsed = SkeletonLibrary::Load(path_);
  if (!parsed.data) return parsed.error;
  if (!startAnimation_.empty() && !parsed.data->FindAnimation(startAnimation_))
    return path_ + " has no animation \"" + startAnimation_ + "\"";
  return std::nullopt;
}

void SkeletonAnimation::SetSkeleton(std::string resourcePath) {
  path_ = std::move(resourcePath);
  state_.reset();
  // Without this, an earlier failure would stop Load from trying the new path.
  loadFailed_ = false;
  MarkVisualChange();
}

bool SkeletonAnimation::Load() {
  if (state_) return true;
  if (loadFailed_ || path_.empty()) return false;  // empty: made in code, not given one yet
  ParsedSkeleton parsed = SkeletonLibrary::Load(path_);
  if (!parsed.data) {
    // Remembered so that repeated calls, such as collecting quads for each drawing, do not log the
    // same error again.
    loadFailed_ = true;
    LogError("skeleton on " + gameObject().Name() + ": " + parsed.error);
    return false;
  }
  state_ = std::make_unique<AnimationState>(parsed.data);
  state_->SetMixSeconds(mixSeconds_);
  return true;
}

AnimationState* SkeletonAnimation::State() {
  return Load() ? state_.get() : nullptr;
}

void SkeletonAnimation::Awake() {
  if (!Load() || startAnimation_.empty()) return;
  // The first pose appears at once, without sliding in from the setup pose.
  state_->SetMixSeconds(0);
  if (TrackEntryPtr entry = state_->SetAnimation(startTrack_, startAnimation_, startLoop_))
    entry->ambient = startAmbient_;
  // Put back so that later changes slide again.
  state_->SetMixSeconds(mixSeconds_);
}

TrackEntryPtr SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
  if (!Load()) return nullptr;
  MarkVisualChange();
  return state_->SetAnimation(track, name, loop);
}

void SkeletonAnimation::ClearTrack(int track) {
  if (!Load()) return;
  MarkVisualChange();
  state_->ClearTrack(track);
}

void SkeletonAnimation::ClearTracks() {
  if (!Load()) return;
  MarkVisualChange();
  state_->ClearTracks();
}

const TrackEntry* SkeletonAnimation::Playing() {
  return Load() ? state_->Highest() : nullptr;
}

SkeletonAnimation* SkeletonAnimation::FindIn(GameObject& object) {
  // The object's own skeleton wins over its children's.
  if (auto* skeleton = object.GetComponent<SkeletonAnimation>()) return skeleton;
  for (auto& child : object.Children())
    if (SkeletonAnimation* skeleton = FindIn(*child)) return skeleton;
  return nullptr;
}

void SkeletonAnimation::SetColor(Color color) {
  if (color == color_) return;
  color_ = color;
  MarkVisualChange();
}

void SkeletonAnimation::Update() {
  // Tests state_ instead of calling Load, so a frame step does not load a file. A pose at rest
  // returns here and reports no change.
  if (!state_ || !state_->Moving()) return;
  // An idle loop only keeps a resting screen alive: the app may present it at the idle rate.
  AmbientScope scope(state_->Ambient());
  // Ambient had to be asked before this step: an animation that finishes in it is no longer
  // moving, and the answer would be false.
  state_->Update(gameObject().world().DeltaTime());
  MarkVisualChange();
}

void SkeletonAnimation::CollectQuads(std::vector<TexturedQuad>& out) {
  out.clear();
  if (!Load()) return;
  const SkeletonData& data = state_->Data();
  const Pose& pose = state_->CurrentPose();
  boneWorld_.resize(data.bones.size());
  for (size_t i = 0; i < data.bones.size(); ++i) {
    const BonePose& b = pose.bones[i];
    Affine local = Placement(b.position, b.rotation, b.scale);
    int parent = data.bones[i].parent;
    // One forward pass is enough because a bone's parent comes before it in the list, so the
    // parent's placement is already worked out.
    boneWorld_[i] = parent < 0 ? local : boneWorld_[parent] * local;
  }
  for (size_t i = 0; i < data.slots.size(); ++i) {
    const SlotPose& slot = pose.slots[i];
    if (slot.attachment < 0) continue;
    Color color = Tint(slot.color, color_);
    // Tested after tinting, so a clear component colour hides the slots as well.
    if (color.a <= 0) continue;
    const SlotData& s = data.slots[i];
    const AttachmentData& a = s.attachments[slot.attachment];
    // The quad is centred on its attachment point: a 40 by 20 sprite spans (-20, -10) to (20, 10).
    Vec2 half = a.sprite->NativeSize() * 0.5f;
    // The quad borrows the sprite by raw pointer, so it must not outlive the skeleton data.
    out.push_back({a.sprite.get(),
                   boneWorld_[s.bone] * Placement(a.position, a.rotation, a.scale),
                   {-half.x, -half.y},
                   half,
                   color});
  }
}

}  // namespace engine::anim
