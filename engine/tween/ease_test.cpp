/*
 * Tests the easing curves in two ways: rules that hold for the whole family, such as exact ends
 * and bounded overshoot, and single values worked out by hand for chosen curves.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine::tween {
namespace {

// An enum cannot be looped over, so a new curve gets no coverage from the shared test until it is
// added here.
constexpr Ease kAllEases[] = {
    Ease::Linear,     Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,
    Ease::OutQuad,    Ease::InOutQuad,  Ease::InCubic,      Ease::OutCubic,  Ease::InOutCubic,
    Ease::InQuart,    Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,   Ease::OutQuint,
    Ease::InOutQuint, Ease::InExpo,     Ease::OutExpo,      Ease::InOutExpo, Ease::InCirc,
    Ease::OutCirc,    Ease::InOutCirc,  Ease::InBack,       Ease::OutBack,   Ease::InOutBack,
    Ease::InElastic,  Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndStaysNearTheRange) {
  for (Ease ease : kAllEases) {
    // Names the curve by its number when a check in the loop fails.
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_EQ(EvaluateEase(ease, 0), 0.f);
    EXPECT_EQ(EvaluateEase(ease, 1), 1.f);
    EXPECT_EQ(EvaluateEase(ease, -3), 0.f);
    EXPECT_EQ(EvaluateEase(ease, 7), 1.f);
    EXPECT_EQ(EvaluateEase(ease, std::numeric_limits<float>::quiet_NaN()), 0.f);
    // Continuous near both ends (Circ is steepest there), overshoot (Back, Elastic) bounded.
    EXPECT_NEAR(EvaluateEase(ease, 0.0001f), 0.f, 0.02f);
    // InCirc sets the tolerance: sqrt(1 - 0.9999 * 0.9999) is about 0.0141, so it is still that
    // far below 1.
    EXPECT_NEAR(EvaluateEase(ease, 0.9999f), 1.f, 0.02f);
    for (float t = 0; t <= 1; t += 0.01f) {
      const float v = EvaluateEase(ease, t);
      EXPECT_TRUE(v > -0.5f && v < 1.5f) << t << " -> " << v;
    }
  }
}

TEST(Ease, KnownValuesInBetween) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // InBack shows the working: 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975. The InOut rows at 0.5
  // take the second-half formula, since the test there is t < 0.5, and so check that the halves
  // meet in the middle.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
      {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBack, 0.5f, -0.0876975f},  // dips below 0 before it goes
      {Ease::InOutCubic, 0.5f, 0.5f},
      {Ease::InOutBounce, 0.5f, 0.5f},
      {Ease::InOutElastic, 0.5f, 0.5f},
      {Ease::InOutExpo, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
  }
  // With u = -0.2 the formula gives 1 + 0.04 * (1.70158 - 0.540316), about 1.046.
  EXPECT_GT(EvaluateEase(Ease::OutBack, 0.8f), 1.f);  // overshoots before it settles
}

}  // namespace
}  // namespace engine::tween
