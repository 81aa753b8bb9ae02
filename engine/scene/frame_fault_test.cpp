// A fault inside a frame (a throw from a scene's data, a tween, a component going away) never
// leaves a tween pointing at a freed object, and the frame still ends: destruction and scene
// changes happen as they would have. Run under the sanitizers, a stale tween is a failure here.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/device/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "tests/support/logged_errors.h"

namespace engine {
namespace {

constexpr double kFrame = 1 / 60.0;

// Moves its object for as long as it lives, as the garden's plants sway.
class Swaying : public Component {
 protected:
  void Start() override {
    Transform* tf = &transform();
    gameObject()
        .world()
        .Tweens()
        .To([tf] { return tf->LocalScale(); }, [tf](Vec3 v) { tf->SetLocalScale(v); },
            Vec3{2, 2, 1}, 10)
        .SetOwner(gameObject().Id());
  }
};

class ThrowsOnDestroy : public Component {
 protected:
  void OnDestroy() override { throw std::runtime_error("gone wrong"); }
};

bool AnyLineHas(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& line : lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

TEST(FrameFaults, NoFaultInAFrameLeavesATweenOnAFreedObject) {
  for (const char* part : {"scene load failed: Clear: ", "destroying of Garden failed: gone wrong",
                           "tweens failed: bad step"})
    ExpectLoggedError(part);
  const struct {
    const char* name;
    // Sets the fault up in a world whose scene "Garden" sways.
    std::function<void(World&, GameObject& garden)> fault;
    const char* logged;
  } cases[] = {
      {"a scene's data throws a type error while it is built, after part of it was made",
       [](World& world, GameObject&) {
         world.SetSceneBuilder([](World& w, const std::string&) -> std::optional<std::string> {
           w.CreateObject("Half").AddComponent<Swaying>();
           nlohmann::json property = nullptr;
           (void)property.get<std::string>();  // what a clip track with "property": null does
           return std::nullopt;
         });
         world.LoadScene("Clear");
       },
       "scene load failed: Clear: "},
      {"a component throws as its object is destroyed",
       [](World&, GameObject& garden) {
         garden.AddComponent<ThrowsOnDestroy>();
         garden.Destroy();
       },
       "destroying of Garden failed: gone wrong"},
      {"a tween's step throws",
       [](World& world, GameObject& garden) {
         world.Tweens().DelayedCall(0, [] { throw std::runtime_error("bad step"); });
         garden.Destroy();
       },
       "tweens failed: bad step"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    GameObject& garden = world.CreateObject("Garden");
    garden.AddComponent<Swaying>();
    world.Tick(kFrame);
    ASSERT_EQ(world.Tweens().RunningCount(), 1);
    TakeLogLines();

    c.fault(world, garden);
    ASSERT_NO_THROW(world.Tick(kFrame));
    EXPECT_TRUE(AnyLineHas(TakeLogLines(), c.logged));
    // Every tween left is on an object that is still there, and the frames go on.
    const bool gardenStays = world.Find("Garden") != nullptr;
    EXPECT_EQ(world.Tweens().RunningCount(), gardenStays ? 1 : 0);
    EXPECT_EQ(world.Find("Half"), nullptr);
    for (int i = 0; i < 5; ++i) ASSERT_NO_THROW(world.Tick(kFrame));
  }
}

}  // namespace
}  // namespace engine
