/*
 * Passes animation requests to a skeleton looked up once, at construction. When none was found,
 * requests do nothing and the playing name reads "none".
 */
#include "screens/ending_skeleton.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/device/log.h"
#include "engine/scene/game_object.h"

namespace mirumoa {

EndingSkeleton::EndingSkeleton(engine::GameObject* object)
    : skeleton_(object ? engine::anim::SkeletonAnimation::FindIn(*object) : nullptr) {
  // A null object passes without a word; only an object that exists but holds no skeleton is
  // logged.
  if (object && !skeleton_) engine::LogError("the ending's " + object->Name() + " has no skeleton");
}

void EndingSkeleton::SetAnimation(int track, const std::string& name, bool loop) {
  if (skeleton_) skeleton_->SetAnimation(track, name, loop);
}

std::string EndingSkeleton::Playing() const {
  const engine::anim::TrackEntry* entry = skeleton_ ? skeleton_->Playing() : nullptr;
  return entry ? entry->Name() : "none";
}

}  // namespace mirumoa
