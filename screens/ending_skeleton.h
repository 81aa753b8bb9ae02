#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class GameObject;
}

namespace mirumoa {

class StandInSkeleton;

// The ending's cat and signboard as the ending plays them: a named animation on a numbered
// track, looping or once, replacing what that track played. This is the one place the ending
// reaches a skeleton; the object's skeleton is found on it or below it.
class EndingSkeleton {
 public:
  EndingSkeleton() = default;
  explicit EndingSkeleton(engine::GameObject* object);

  void SetAnimation(int track, const std::string& name, bool loop);
  // The animation of the highest track that has one, or "none".
  std::string Playing() const;
  explicit operator bool() const { return standIn_ != nullptr; }

 private:
  StandInSkeleton* standIn_ = nullptr;
};

// Until the skeletons are drawn, the cat and the signboard are still pictures on a child
// "Body", and each animation is a small motion of that picture: "walk" bobs, "wait" breathes,
// "grow" stretches up once (the signboard rises out of the ground), "surprise" jumps and
// "happy" hops. {"type": "StandInSkeleton", "hiddenUntilGrow": true} keeps the picture out of
// sight until its "grow".
class StandInSkeleton : public engine::Component {
 public:
  void SetAnimation(int track, const std::string& name, bool loop);
  std::string Playing() const;

  void Configure(engine::Properties& properties) override;
  std::optional<std::string> Validate() override;

 protected:
  void Awake() override;

 private:
  void Move(const std::string& name);

  std::map<int, std::string> tracks_;
  bool hiddenUntilGrow_ = false;
};

}  // namespace mirumoa
