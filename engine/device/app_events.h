#pragma once

#include <functional>
#include <map>

namespace engine {

// The app being paused (sent to the background, minimised) and resumed. A phone may give no
// time after a pause, so listeners must do their work at once.
class AppEvents {
 public:
  using Listener = std::function<void(bool paused)>;
  static int AddPauseListener(Listener listener);
  static void RemovePauseListener(int id);
  // Tells every listener, once per change.
  static void SetPaused(bool paused);
  static bool Paused();
  static void Clear();
};

}  // namespace engine
