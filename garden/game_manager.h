#pragma once

namespace mirumoa {

// The garden's screen controller. For now the garden scene is plain; what the other screens
// already rely on is its scene-change guard, which outlives the garden that set it.
class GameManager {
 public:
  static inline bool isPushReload = false;
};

}  // namespace mirumoa
