#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "core/user_data.h"
#include "engine/device/analytics.h"
#include "engine/device/log.h"
#include "engine/input/input_system.h"
#include "engine/render/graphic.h"
#include "engine/render/screen.h"
#include "engine/render/screen_space.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"
#include "services/ad_controller.h"
#include "tests/support/test_world.h"

namespace mirumoa::testing {

class RecordingAnalytics : public engine::Analytics {
 public:
  void Event(const std::string& name) override { events.push_back(name); }
  std::vector<std::string> events;
};

// The game started as a player starts it (boot, then the title), and then a collection scene
// loaded with the save each test prepares.
class CollectionTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    engine::Device().analytics = &analytics_;
    UserData::SetFlag(key::kTutorialEnd, true);
    UserData::SetFlag(key::kDefaultValue, true);
    StartAtTitle();
    engine::TakeLogLines();
  }
  void TearDown() override {
    TestWorld::TearDown();
    engine::Device().analytics = nullptr;
  }

  // The scene, with no sound or event of the way there left over.
  void Open(const std::string& scene) {
    TestWorld::Open(scene);
    devices_.audio.TakeCalls();
    analytics_.events.clear();
  }
  // The popup on the host, "Popup_X(Clone)", or "none".
  std::string OpenPopup() const {
    engine::GameObject* host = Find("Popup");
    if (!host) return "none";
    for (const auto& child : host->Children())
      if (!child->IsDestroyed()) return child->Name();
    return "none";
  }

  RecordingAnalytics analytics_;
};

}  // namespace mirumoa::testing
