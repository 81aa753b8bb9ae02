#pragma once

namespace engine::tween {

enum class LoopType {
  Restart,  // every repetition starts again from the start value
  Yoyo,     // every other repetition plays backwards
};

}  // namespace engine::tween
