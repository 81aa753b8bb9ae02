#pragma once

// What the benchmarks of game screens share: fake devices over the built assets, and a headless
// app brought to the garden with a save of the caller's choosing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

#include "app/game.h"
#include "core/fake_devices.h"
#include "engine/ads/house_ads.h"
#include "engine/app/application.h"
#include "engine/audio/null_audio_device.h"
#include "engine/device/asset_path.h"
#include "engine/device/services.h"
#include "engine/save/preference_store.h"
#include "engine/scene/world.h"
#include "engine/time/fake_clock.h"

namespace bench {

inline constexpr double kFrame = 1.0 / 60;

// The shared fakes of the tests, headless, with the game's components registered.
struct Devices : mirumoa::FakeDevices {
  Devices() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    mirumoa::RegisterGameComponents();
  }
  ~Devices() { mirumoa::ForgetGameState(); }
};

// Opens the garden in a headless app, `storeSave` writing the save once the title has wiped it;
// false (with the error reported) when it cannot.
inline bool OpenGarden(engine::Application& app, Devices& devices, benchmark::State& state,
                       const std::function<void()>& storeSave) {
  if (auto error = app.Open()) {
    state.SkipWithError(error->c_str());
    return false;
  }
  app.Start();
  // Through the boot scene to the title, as a player arrives.
  for (int i = 0; i < 5 && app.world().ActiveScene() != "TitleScene"; ++i) app.Step(kFrame);
  storeSave();
  app.world().LoadScene("GameScene");
  for (int i = 0; i < 40; ++i) {
    devices.clock.Advance(kFrame);
    app.Step(kFrame);
  }
  if (app.world().ActiveScene() != "GameScene") {
    state.SkipWithError(("the garden did not open: " + app.world().ActiveScene()).c_str());
    return false;
  }
  return true;
}

}  // namespace bench
