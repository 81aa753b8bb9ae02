#pragma once

#include <cstdlib>

#include "core/game.h"
#include "engine/ads/house_ads.h"
#include "engine/audio/null_audio_device.h"
#include "engine/device/asset_path.h"
#include "engine/device/services.h"
#include "engine/save/preference_store.h"
#include "engine/time/fake_clock.h"

namespace mirumoa::bench {

// The game's devices as fakes, headless, over the built assets, for as long as this lives.
struct GameDevices {
  GameDevices() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::SetAssetRoot(MIRUMOA_ASSET_DIR);
    engine::Device().clock = &clock;
    engine::Device().preferences = &store;
    engine::Device().audio = &audio;
    engine::Device().ads = &ads;
    engine::Device().spotAds = &ads;
    RegisterGameComponents();
  }
  ~GameDevices() {
    ForgetGameState();
    engine::Device().ads = nullptr;
    engine::Device().spotAds = nullptr;
  }
  GameDevices(const GameDevices&) = delete;
  GameDevices& operator=(const GameDevices&) = delete;

  engine::FakeClock clock;
  engine::PreferenceStore store;
  engine::NullAudioDevice audio;
  engine::HouseAds ads;
};

}  // namespace mirumoa::bench
