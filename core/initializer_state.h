#pragma once

#include <string>

namespace mirumoa {

enum class PlatformMode { Auto = 0, Editor = 1, Android = 2, iOS = 3 };

// The class-wide state of the start-up preparation, kept apart from the Initializer component so
// that plain code (links, tests) can read it without a scene.
struct InitializerState {
  static inline bool isInitialized = false;
  static inline std::string language;
  static constexpr PlatformMode platformMode = PlatformMode::Android;
};

}  // namespace mirumoa
