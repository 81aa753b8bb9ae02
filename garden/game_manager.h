#pragma once

namespace mirumoa {

// The garden's screen controller. For now the garden scene is plain; what is already here is
// what other screens rely on: the first-run defaults the garden writes when it opens, and the
// scene-change guard, which outlives the garden that set it.
class GameManager {
 public:
  static constexpr int DEFAULT_COIN = 100;
  static inline bool isPushReload = false;

  // Writes the first-run values once; "DefaultValue" records that they were written.
  static void DefaultValue();
};

}  // namespace mirumoa
