#pragma once

#include <string>

namespace engine {
class GameObject;
namespace anim {
class SkeletonAnimation;
}
}  // namespace engine

namespace mirumoa {

// The ending's cat or signboard as the ending plays it: a named animation on a numbered track,
// looping or once, replacing what that track played. The skeleton is found on the object or
// below it.
class EndingSkeleton {
 public:
  EndingSkeleton() = default;
  explicit EndingSkeleton(engine::GameObject* object);

  void SetAnimation(int track, const std::string& name, bool loop);
  // The animation of the highest track that has one, or "none".
  std::string Playing() const;

 private:
  engine::anim::SkeletonAnimation* skeleton_ = nullptr;
};

}  // namespace mirumoa
