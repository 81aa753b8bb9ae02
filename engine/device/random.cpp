/*
 * Draws come from one generator shared by the whole program, started from the system's random
 * device until Seed sets its state.
 */
#include "engine/device/random.h"

#include <random>

namespace engine {
namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 generator{std::random_device{}()};
  return generator;
}

}  // namespace

void Random::Seed(uint64_t seed) {
  Generator().seed(seed);
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // The distribution includes both ends: Range(0, 3) draws 0, 1 or 2.
  return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Generator());
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  return std::uniform_real_distribution<float>(min, max)(Generator());
}

float Random::Value() {
  return Range(0.f, 1.f);
}

}  // namespace engine
