#pragma once

#include <cstdint>

namespace synth {

// A small generator of our own, so that every build renders the same samples everywhere
// (the standard distributions differ between libraries).
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed ? seed : 0x9e3779b97f4a7c15ull) {}

  uint64_t Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545f4914f6cdd1dull;
  }
  // Uniform in [-1, 1).
  double Signed() { return double(Next() >> 11) / double(1ull << 52) - 1.0; }

 private:
  uint64_t state_;
};

}  // namespace synth
