/*
 * Gives the game's tests a headless world that they drive frame by frame. SetUp registers the
 * components, forgets shared state and gives the world its scene builder. Frames is the one place
 * where time moves; opening a scene and tapping both go through it. Shown, Text, Picture and Tap
 * by name look objects up through Get, so a missing object throws.
 */
#include "tests/support/test_world.h"

#include <filesystem>
#include <stdexcept>

#include "app/game.h"
#include "engine/device/log.h"
#include "engine/render/graphic.h"
#include "engine/render/screen.h"
#include "engine/render/screen_space.h"
#include "engine/scene/loader.h"

namespace mirumoa::testing {

std::vector<std::string> SourceDataFiles(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> paths;
  const fs::path root = fs::path(MIRUMOA_SOURCE_DIR) / "assets";
  // A file assets/a/b.json comes back as a/b. The order is the directory iterator's, which the
  // standard leaves unspecified.
  for (const auto& entry : fs::recursive_directory_iterator(root / folder))
    if (entry.path().extension() == ".json")
      paths.push_back(fs::relative(entry.path(), root).replace_extension().string());
  return paths;
}

void TestWorld::SetUp() {
  engine::Screen::SetSize({720, 1280});
  RegisterGameComponents();
  ForgetGameState();
  world_.SetSceneBuilder(engine::Loader::BuildScene);
  // Comes last, so that lines logged during the set-up are dropped too.
  engine::TakeLogLines();
}

void TestWorld::TearDown() {
  ForgetGameState();
}

void TestWorld::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    // Clock and audio move before the tick, so scripts run in this frame see the new time.
    devices_.clock.Advance(kFrame);
    devices_.audio.Advance(kFrame);
    world_.Tick(kFrame);
  }
}

void TestWorld::Seconds(double s) {
  // Rounds to the nearest frame: 0.51 s is 30.6 frames and runs 31. Plain truncation could lose a
  // frame when the quotient lands just below a whole number.
  Frames(static_cast<int>(s / kFrame + 0.5));
}

void TestWorld::StartAtTitle() {
  StartGame(world_);
  Frames(3);
  ASSERT_EQ(world_.ActiveScene(), "TitleScene");
}

void TestWorld::Open(const std::string& scene) {
  world_.LoadScene(scene);
  Frames(3);
  ASSERT_EQ(world_.ActiveScene(), scene);
}

engine::GameObject* TestWorld::Find(const std::string& path) const {
  const size_t slash = path.find('/');
  engine::GameObject* first = nullptr;
  for (engine::GameObject* o : world_.FindAll(path.substr(0, slash)))
    if (!o->IsDestroyed()) first = first ? first : o;
  if (!first || slash == std::string::npos) return first;
  const std::string rest = path.substr(slash + 1);
  // The exact child path is tried before the deep search, so a direct child wins over a deeper one
  // of the same name. Only the first live object called by the first name is searched.
  if (engine::GameObject* child = first->Find(rest)) return child;
  return first->FindDescendant(rest);
}

engine::GameObject& TestWorld::Get(const std::string& path) const {
  engine::GameObject* o = Find(path);
  if (!o) throw std::runtime_error("no object " + path);
  return *o;
}

bool TestWorld::Shown(const std::string& path) const {
  return Get(path).ActiveInHierarchy();
}

std::string TestWorld::Text(const std::string& path) const {
  return Get(path).GetComponent<engine::Label>()->Text();
}

std::string TestWorld::Picture(const std::string& path) const {
  const engine::SpritePtr& s = Get(path).GetComponent<engine::Image>()->GetSprite();
  return s ? s->Name() : "none";
}

void TestWorld::Tap(const std::string& path) {
  Tap(Get(path));
}

void TestWorld::Tap(engine::GameObject& object, int framesAfter) {
  std::optional<engine::Vec2> at = engine::ScreenCentre(object);
  // A failed ASSERT leaves only this function: no pointer event is sent and the calling test goes
  // on.
  ASSERT_TRUE(at) << object.Name();
  input_.PointerDown(1, *at);
  Frames(1);
  input_.PointerUp(1, *at);
  Frames(framesAfter);
}

int TestWorld::TapSounds() {
  int n = 0;
  for (const std::string& call : devices_.audio.TakeCalls())
    n += call.rfind("play Sounds/SE/tap", 0) == 0;
  return n;
}

}  // namespace mirumoa::testing
