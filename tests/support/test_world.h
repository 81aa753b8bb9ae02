#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fake_devices.h"
#include "engine/input/input_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "tests/support/logged_errors.h"

namespace mirumoa::testing {

// Resource paths of the data files under a folder of the sources' assets, without ".json".
std::vector<std::string> SourceDataFiles(const std::string& folder);

// The game's world, headless, on the shared fake devices, with the shipped scenes and templates:
// what a test of the game stands on. Every test begins with the game's components known, its
// shared state forgotten, an empty log and a phone's screen; a fixture of a folder adds what its
// screens need (a started game, a popup host) and its own questions.
class TestWorld : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override;
  void TearDown() override;

  // A frame moves the device clock, the sound and the world on together.
  void Frames(int n);
  void Seconds(double s);

  // The game started as the app starts it: boot, the persistent objects, then the title.
  void StartAtTitle();
  // Straight to the scene, set up (its controller runs a frame after the load).
  void Open(const std::string& scene);

  // A live object by name, or by a path from a named object: "Row/Part" (a part anywhere below
  // the row) or "List/Viewport/Content" (child by child). Get throws when there is none.
  engine::GameObject* Find(const std::string& path) const;
  engine::GameObject& Get(const std::string& path) const;
  bool Shown(const std::string& path) const;
  std::string Text(const std::string& path) const;
  // The picture an image shows, "none" for none.
  std::string Picture(const std::string& path) const;

  // A finger down and up on the object's middle, a frame after each.
  void Tap(const std::string& path);
  void Tap(engine::GameObject& object, int framesAfter = 1);
  // How many tap sounds were played since the last call.
  int TapSounds();

  FakeDevices devices_;
  engine::World world_;
  engine::InputSystem input_{world_};
};

}  // namespace mirumoa::testing
