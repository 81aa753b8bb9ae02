#pragma once

namespace engine::tween {

// The usual family of easing curves. Each maps progress 0..1 to an eased fraction that is exactly
// 0 at the start and exactly 1 at the end; Back and Elastic overshoot in between.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// What a tween uses when the game sets no ease. Sequences default to Linear instead, so the
// times written into a timeline are the times things happen.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t is clamped to 0..1 (NaN counts as 0).
float EvaluateEase(Ease ease, float t);

}  // namespace engine::tween
