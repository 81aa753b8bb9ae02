#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/game.h"
#include "core/initializer_state.h"
#include "core/url.h"
#include "core/user_data.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "tests/support/test_world.h"

namespace mirumoa::testing {

// The game started as the app starts it (boot, persistent objects, title), with the shipped
// scenes and links of its own, so a test can go to a screen and use it.
class ScreenTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    URL::Configure({"https://store/android", "https://store/ios", "https://dev/android",
                    "https://dev/ios", "https://social", "https://policy/ja",
                    "https://policy/other"});
    devices_.store.SetInt("TutorialEnd", 1);
    StartAtTitle();
  }

  engine::GameObject& Object(const std::string& name) { return Get(name); }
  int Taps() { return TapSounds(); }
};

}  // namespace mirumoa::testing
