#pragma once

#include "engine/tween/tween_engine.h"

namespace engine::tween::test_support {

// A value with a getter and a setter, as game objects expose them.
template <typename T>
struct Property {
  T value{};
  int sets = 0;
  Getter<T> Get() {
    return [this] { return value; };
  }
  Setter<T> Set() {
    return [this](T v) {
      value = v;
      ++sets;
    };
  }
};

// Runs `seconds` of frames of `step` seconds each, scaled and real time alike.
inline void Play(TweenEngine& engine, float seconds, float step) {
  for (float played = 0; played + step / 2 < seconds; played += step) engine.Update(step, step);
}

}  // namespace engine::tween::test_support
