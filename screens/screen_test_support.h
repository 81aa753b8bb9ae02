#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game.h"
#include "core/fake_devices.h"
#include "core/initializer_state.h"
#include "core/url.h"
#include "core/user_data.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace mirumoa::testing {

// The game started as the app starts it (boot, persistent objects, title), on fake devices with
// the shipped scenes, so a test can go to a screen and use it.
class ScreenTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    RegisterGameComponents();
    ForgetGameState();
    URL::Configure({"https://store/android", "https://store/ios", "https://dev/android",
                    "https://dev/ios", "https://social", "https://policy/ja",
                    "https://policy/other"});
    devices_.store.SetInt("TutorialEnd", 1);
    StartGame(world_);
    Frames(3);
  }
  void TearDown() override { ForgetGameState(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      devices_.clock.Advance(kFrame);
      devices_.audio.Advance(kFrame);
      world_.Tick(kFrame);
    }
  }
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
  // Straight to the scene, set up (its controller runs one frame after the load).
  void Open(const std::string& scene) {
    world_.LoadScene(scene);
    Frames(3);
    ASSERT_EQ(world_.ActiveScene(), scene);
  }
  engine::GameObject& Object(const std::string& name) {
    engine::GameObject* o = world_.FindAll(name).empty() ? nullptr : world_.FindAll(name)[0];
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }
  bool Shown(const std::string& name) { return Object(name).ActiveInHierarchy(); }
  // How many tap sounds were played since the last call.
  int Taps() {
    std::vector<std::string> calls = devices_.audio.TakeCalls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const std::string& c) {
      return c.rfind("play Sounds/SE/tap", 0) == 0;
    }));
  }

  FakeDevices devices_;
  engine::World world_;
};

}  // namespace mirumoa::testing
