#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/game.h"
#include "core/fake_devices.h"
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

namespace mirumoa::testing {

class RecordingAnalytics : public engine::Analytics {
 public:
  void Event(const std::string& name) override { events.push_back(name); }
  std::vector<std::string> events;
};

// The game started as a player starts it (boot, then the title), on fake devices, and then a
// collection scene loaded with the save each test prepares.
class CollectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::SetSize({720, 1280});
    engine::Device().analytics = &analytics_;
    RegisterGameComponents();
    ForgetGameState();
    UserData::SetFlag("TutorialEnd", true);
    UserData::SetFlag("DefaultValue", true);
    StartGame(world_);
    Frames(3);
    ASSERT_EQ(world_.ActiveScene(), "TitleScene");
    engine::TakeLogLines();
  }
  void TearDown() override {
    ForgetGameState();
    engine::Device().analytics = nullptr;
  }

  void Open(const std::string& scene) {
    world_.LoadScene(scene);
    Frames(3);
    ASSERT_EQ(world_.ActiveScene(), scene);
    devices_.audio.TakeCalls();
    analytics_.events.clear();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      devices_.clock.Advance(1.0 / 60);
      devices_.audio.Advance(1.0 / 60);
      world_.Tick(1.0 / 60);
    }
  }
  // An object by name, or by a path from a named object: "Row/Part" (a part anywhere below the
  // row) or "List/Viewport/Content" (child by child).
  engine::GameObject* Find(const std::string& path) const {
    const size_t slash = path.find('/');
    engine::GameObject* first = nullptr;
    for (engine::GameObject* o : world_.FindAll(path.substr(0, slash)))
      if (!o->IsDestroyed()) first = first ? first : o;
    if (!first || slash == std::string::npos) return first;
    const std::string rest = path.substr(slash + 1);
    if (engine::GameObject* child = first->Find(rest)) return child;
    return first->FindDescendant(rest);
  }
  engine::GameObject& Get(const std::string& path) const {
    engine::GameObject* o = Find(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  bool Shown(const std::string& path) const { return Get(path).ActiveInHierarchy(); }
  std::string Text(const std::string& path) const {
    return Get(path).GetComponent<engine::Label>()->Text();
  }
  // The picture an image shows, "none" for none.
  std::string Picture(const std::string& path) const {
    const engine::SpritePtr& s = Get(path).GetComponent<engine::Image>()->GetSprite();
    return s ? s->Name() : "none";
  }
  // A finger down and up on the object's middle, a frame each.
  void Tap(const std::string& path) {
    std::optional<engine::Vec2> at = engine::ScreenCentre(Get(path));
    ASSERT_TRUE(at) << path;
    input_.PointerDown(1, *at);
    Frames(1);
    input_.PointerUp(1, *at);
    Frames(1);
  }
  std::string OpenPopup() const {
    engine::GameObject* host = Find("Popup");
    if (!host) return "none";
    for (const auto& child : host->Children())
      if (!child->IsDestroyed()) return child->Name();
    return "none";
  }
  int TapSounds() {
    int n = 0;
    for (const std::string& call : devices_.audio.TakeCalls())
      n += call.rfind("play Sounds/SE/tap ", 0) == 0;
    return n;
  }

  FakeDevices devices_;
  RecordingAnalytics analytics_;
  engine::World world_;
  engine::InputSystem input_{world_};
};

}  // namespace mirumoa::testing
