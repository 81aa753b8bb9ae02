/*
 * Checks that a path hits its points, moves evenly by distance and copes with too few or
 * coinciding points.
 */
#include "engine/tween/catmull_rom_path.h"

#include <gtest/gtest.h>

namespace engine::tween {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(CatmullRomPath, EndsExactlyOnItsEndsAndPassesThroughEveryPoint) {
  const CatmullRomPath path({{0, 0, -20}, {-100, 280, -20}, {-295, 665, -20}}, 10);
  // Exact equality holds because At returns the stored end points for fractions at or beyond the
  // ends.
  EXPECT_EQ(path.At(0), (Vec3{0, 0, -20}));
  EXPECT_EQ(path.At(1), (Vec3{-295, 665, -20}));
  EXPECT_EQ(path.At(-1), (Vec3{0, 0, -20}));
  EXPECT_EQ(path.At(2), (Vec3{-295, 665, -20}));
  // The middle point is somewhere along the way; find the closest sample to it.
  float closest = 1e9f;
  // The path is roughly 730 units long, so 1000 steps are about 0.73 apart and one must land
  // within 1 of the middle point.
  for (int i = 0; i <= 1000; ++i) {
    const Vec3 d = path.At(static_cast<float>(i) / 1000) - Vec3{-100, 280, -20};
    closest = std::min(closest, std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z));
  }
  EXPECT_LT(closest, 1.f);
}

TEST(CatmullRomPath, TravelsAtEvenSpeed) {
  // Uneven spacing of the points must not make the speed uneven.
  const CatmullRomPath path({{0, 0, 0}, {30, 0, 0}, {100, 0, 0}}, 10);
  EXPECT_NEAR(path.Length(), 100.f, 0.01f);
  // Halfway must be x = 50; splitting the fraction evenly between the two segments would give 30.
  for (float f : {0.1f, 0.25f, 0.5f, 0.9f}) ExpectNear(path.At(f), {100 * f, 0, 0}, 0.5f);
}

TEST(CatmullRomPath, DegeneratePathsStayPut) {
  EXPECT_EQ(CatmullRomPath({}, 10).At(0.5f), (Vec3{}));
  EXPECT_EQ(CatmullRomPath({{1, 2, 3}}, 10).At(0.5f), (Vec3{1, 2, 3}));
  // Two equal points make a path of zero length, and the subdivision count of 0 is raised to 1.
  EXPECT_EQ(CatmullRomPath({{1, 2, 3}, {1, 2, 3}}, 0).At(0.5f), (Vec3{1, 2, 3}));
}

}  // namespace
}  // namespace engine::tween
