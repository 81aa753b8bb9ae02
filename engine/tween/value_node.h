#pragma once

#include <functional>
#include <utility>

#include "engine/math/vec.h"
#include "engine/tween/tween_node.h"

namespace engine::tween::detail {

// The eased fraction along one loop, mirrored on the backward loops of a Yoyo.
inline float LoopFraction(const Node& node, double local, int64_t loop) {
  float t = node.duration > 0 ? static_cast<float>(local / node.duration) : 1.f;
  if (node.loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
  return EvaluateEase(node.ease, t);
}

// Lerp that lands exactly on both ends, so a finished tween leaves precisely its end value.
template <typename T>
T Mix(T from, T to, float eased) {
  return eased == 1.f ? to : Lerp(from, to, eased);
}

// Moves one value of type T through a getter and a setter.
template <typename T>
class ValueNode final : public Node {
 public:
  enum class Direction { kTo, kFrom };

  ValueNode(uint64_t nodeId, std::function<T()> get, std::function<void(T)> set, T target,
            double seconds, Direction direction)
      : Node(nodeId, kDefaultEase), get_(std::move(get)), set_(std::move(set)), end_(target) {
    duration = seconds;
    if (direction == Direction::kFrom && get_ && set_) {
      // Jump to the start at once, so a delayed entrance does not show its end state first.
      end_ = get_();
      start_ = target;
      hasStart_ = true;
      set_(start_);
    }
  }

  void SetRelative(bool relative) override { relative_ = relative; }

 private:
  void Begin() override {
    if (hasStart_ || !get_) return;
    start_ = get_();
    if (relative_) end_ = start_ + end_;
    hasStart_ = true;
  }

  void Render(double local, int64_t loop) override {
    if (set_) set_(Mix(start_, end_, LoopFraction(*this, local, loop)));
  }

  std::function<T()> get_;
  std::function<void(T)> set_;
  T start_{};
  T end_;
  bool hasStart_ = false;
  bool relative_ = false;
};

// Lets time pass and nothing else: a delayed call is one of these with its callback as
// OnComplete.
class IntervalNode final : public Node {
 public:
  IntervalNode(uint64_t nodeId, double seconds) : Node(nodeId, Ease::Linear) { duration = seconds; }

 private:
  void Render(double, int64_t) override {}
};

}  // namespace engine::tween::detail
