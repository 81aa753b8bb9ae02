#pragma once

#include <cstdint>

namespace engine {

// The one source of random draws, so a seeded run repeats exactly.
class Random {
 public:
  static void Seed(uint64_t seed);
  // A whole number in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  // A number in [min, max].
  static float Range(float min, float max);
  // A number in [0, 1].
  static float Value();
};

}  // namespace engine
