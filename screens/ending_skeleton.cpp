#include "screens/ending_skeleton.h"

#include "engine/device/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_engine.h"

namespace mirumoa {
namespace {

StandInSkeleton* FindStandIn(engine::GameObject& object) {
  if (auto* s = object.GetComponent<StandInSkeleton>()) return s;
  for (auto& child : object.Children())
    if (auto* s = FindStandIn(*child)) return s;
  return nullptr;
}

}  // namespace

EndingSkeleton::EndingSkeleton(engine::GameObject* object)
    : standIn_(object ? FindStandIn(*object) : nullptr) {
  if (object && !standIn_) engine::LogError("the ending's " + object->Name() + " has no skeleton");
}

void EndingSkeleton::SetAnimation(int track, const std::string& name, bool loop) {
  if (standIn_) standIn_->SetAnimation(track, name, loop);
}

std::string EndingSkeleton::Playing() const {
  return standIn_ ? standIn_->Playing() : "none";
}

void StandInSkeleton::Configure(engine::Properties& p) {
  hiddenUntilGrow_ = p.Bool("hiddenUntilGrow").value_or(hiddenUntilGrow_);
}

std::optional<std::string> StandInSkeleton::Validate() {
  if (gameObject().Find("Body")) return std::nullopt;
  return "StandInSkeleton: " + gameObject().Name() + " has no Body picture";
}

void StandInSkeleton::Awake() {
  if (hiddenUntilGrow_)
    if (engine::GameObject* body = gameObject().Find("Body"))
      body->transform().SetLocalScale({1, 0, 1});
}

void StandInSkeleton::SetAnimation(int track, const std::string& name, bool) {
  tracks_[track] = name;
  Move(name);
}

std::string StandInSkeleton::Playing() const {
  return tracks_.empty() ? "none" : tracks_.rbegin()->second;
}

void StandInSkeleton::Move(const std::string& name) {
  engine::GameObject* body = gameObject().Find("Body");
  if (!body) return;
  engine::Transform& t = body->transform();
  engine::tween::TweenEngine& tweens = gameObject().world().Tweens();
  tweens.KillOwner(body->Id());
  const engine::Vec2 rest{t.AnchoredPosition().x, 0};
  t.SetAnchoredPosition(rest);
  t.SetLocalEulerAngles({0, 0, 0});
  if (name != "grow" || !hiddenUntilGrow_) t.SetLocalScale({1, 1, 1});
  auto lift = [&tweens, &t, rest](float height, float seconds) {
    return tweens.To([&t, rest] { return t.AnchoredPosition().y - rest.y; },
                     [&t, rest](float v) {
                       t.SetAnchoredPosition({rest.x, rest.y + v});
                     },
                     height, seconds);
  };
  auto stretch = [&tweens, &t](float to, float seconds) {
    return tweens.To([&t] { return t.LocalScale().y; },
                     [&t](float v) {
                       t.SetLocalScale({1, v, 1});
                     },
                     to, seconds);
  };
  const uint64_t owner = body->Id();
  if (name == "walk") {
    lift(10, 0.22f)
        .SetEase(engine::tween::Ease::OutSine)
        .SetLoops(-1, engine::tween::LoopType::Yoyo)
        .SetOwner(owner);
  } else if (name == "wait") {
    stretch(1.035f, 1.1f)
        .SetEase(engine::tween::Ease::InOutSine)
        .SetLoops(-1, engine::tween::LoopType::Yoyo)
        .SetOwner(owner);
  } else if (name == "grow") {
    if (hiddenUntilGrow_) {
      stretch(1, 1.2f).SetEase(engine::tween::Ease::OutBack).SetOwner(owner);
    } else {
      tweens.Sequence()
          .Append(stretch(1.14f, 0.6f).SetEase(engine::tween::Ease::OutSine))
          .Append(stretch(1, 0.9f).SetEase(engine::tween::Ease::InOutSine))
          .SetOwner(owner);
    }
  } else if (name == "surprise") {
    tweens.Sequence()
        .Append(lift(34, 0.18f).SetEase(engine::tween::Ease::OutQuad))
        .Append(lift(0, 0.22f).SetEase(engine::tween::Ease::InQuad))
        .AppendInterval(0.5f)
        .SetLoops(-1)
        .SetOwner(owner);
  } else if (name == "happy") {
    lift(18, 0.28f)
        .SetEase(engine::tween::Ease::OutQuad)
        .SetLoops(-1, engine::tween::LoopType::Yoyo)
        .SetOwner(owner);
  } else {
    engine::LogWarning("stand-in skeleton " + gameObject().Name() + ": no motion " + name);
  }
}

}  // namespace mirumoa
