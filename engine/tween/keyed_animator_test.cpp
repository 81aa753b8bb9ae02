/*
 * Each test writes a small scene file into a temporary asset folder and builds it into a world
 * through the real loader. It then ticks the world at 60 frames a second, sends a click, or reads
 * the error text the build returned. The scene is a root object with a cue counter and one child
 * with an image, so clips and bindings have both a target and a handler to name.
 */
#include "engine/tween/keyed_animator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/app/engine_components.h"
#include "engine/device/asset_path.h"
#include "engine/input/button.h"
#include "engine/input/show_on_click.h"
#include "engine/render/graphic.h"
#include "engine/scene/game_object.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Counts the cue it is named for.
class Cues : public Component {
 public:
  Cues() {
    AddHandler("Ring", [this](const std::string&) { ++rings; });
  }
  int rings = 0;
};

class KeyedAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder; tests
    // within one process reuse it, and TearDown empties it between them.
    dir_ = std::filesystem::temp_directory_path() / ("animator_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_ / "Scenes");
    SetAssetRoot(dir_);
    Loader::ForgetFiles();
    RegisterEngineComponents();
    // Registered before any Build, because the scene names this component by its type string.
    ComponentRegistry::Register<Cues>("Cues");
    world_.SetSceneBuilder(Loader::BuildScene);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Returns the loader's error, or nothing on success. The component text is spliced into a JSON
  // list after the cue counter, so it may hold several components separated by commas; extra
  // follows the root object, so it would have to begin with a comma.
  std::optional<std::string> Build(const std::string& component, const std::string& extra = "") {
    // The stream is a temporary that closes at the end of this statement, so the whole file is on
    // disk before the loader reads it.
    std::ofstream(dir_ / "Scenes/S.json")
        << R"({"objects": [{"name": "Anim", "components": [{"type": "Cues"}, )" << component
        << R"(], "children": [{"name": "Banner", "components": [{"type": "Image"}]}]})" << extra
        << "]}";
    Loader::ForgetFiles();
    return Loader::BuildScene(world_, "S");
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Tick(1.0 / 60);
  }

  std::filesystem::path dir_;
  World world_;
};

// The three tracks change over different spans (0.5 to 1.5 s, 0 to 1 s, a step at 1 s), so one
// moment can show one track holding while another moves.
constexpr const char* kClip = R"({"type": "Animator", "clips": {"Show": {
  "tracks": [{"target": "Banner", "property": "position", "keys": [[0.5, [0, -100]], [1.5, [0, 0]]]},
             {"target": "Banner", "property": "alpha", "keys": [[0, 0], [1, 1]], "ease": "OutQuad"},
             {"target": "Banner", "property": "active", "keys": [[0, false], [1, true]]}],
  "events": [{"time": 0, "call": "Ring"}, {"time": 1.25, "call": "Ring"}]}}})";

TEST_F(KeyedAnimationTest, TracksHoldBeforeAndAfterTheirKeysAndCuesRingOncePerPlay) {
  ASSERT_FALSE(Build(kClip));
  GameObject& anim = *world_.Find("Anim");
  auto& animator = *anim.GetComponent<Animator>();
  auto& cues = *anim.GetComponent<Cues>();
  GameObject& banner = *anim.Find("Banner");
  auto alpha = [&] { return banner.GetComponent<Image>()->GetColor().a; };

  animator.SetTrigger("Show");
  EXPECT_FALSE(banner.ActiveSelf()) << "the first key applies at once";
  EXPECT_EQ(banner.transform().AnchoredPosition().y, -100);
  EXPECT_EQ(cues.rings, 1) << "a cue at 0 rings at the trigger";
  Frames(30);  // 0.5 s
  EXPECT_NEAR(alpha(), tween::EvaluateEase(tween::Ease::OutQuad, 0.5f), 1e-3);
  EXPECT_NEAR(banner.transform().AnchoredPosition().y, -100, 1e-3);
  // At 1 s the position is halfway between its keys at 0.5 and 1.5 s, hence -50. One frame moves
  // it about 1.7 units, so the tolerance of 0.5 still catches a clip that is a frame off.
  Frames(30);  // 1 s
  EXPECT_TRUE(banner.ActiveSelf());
  EXPECT_NEAR(banner.transform().AnchoredPosition().y, -50, 0.5);
  // 74 frames are 1.233 s and 76 are 1.267 s. The checks stand on either side of frame 75, which
  // falls on 1.25 s itself and would depend on rounding.
  Frames(14);
  EXPECT_EQ(cues.rings, 1);
  Frames(2);
  EXPECT_EQ(cues.rings, 2) << "the cue at 1.25 s";
  // Now 136 frames, about 2.27 s, well past the last key at 1.5 s.
  Frames(60);
  EXPECT_FALSE(animator.IsPlaying());
  EXPECT_EQ(banner.transform().AnchoredPosition().y, 0);
  EXPECT_EQ(cues.rings, 2);

  animator.SetTrigger("Show");
  EXPECT_EQ(banner.transform().AnchoredPosition().y, -100) << "a new trigger plays from the start";
  EXPECT_EQ(cues.rings, 3);
}

TEST_F(KeyedAnimationTest, AClipThatNamesWhatIsNotThereIsAnErrorOfTheFile) {
  // Each pair is a component with one mistake and the word its error must contain, so the message
  // points at the mistake and not just at the file.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"type": "Animator", "clips": {"Show": {"tracks": [{"target": "Nobody", "property": "alpha", "keys": [[0, 1]]}]}}})",
       "Nobody"},
      {R"({"type": "Animator", "clips": {"Show": {"tracks": [{"target": "Banner", "property": "colour", "keys": [[0, 1]]}]}}})",
       "colour"},
      {R"({"type": "Animator", "clips": {"Show": {"tracks": [{"target": "Banner", "property": "alpha", "keys": [[1, 1], [0, 0]]}]}}})",
       "time order"},
      {R"({"type": "Animator", "clips": {"Show": {"events": [{"time": 1, "call": "Whistle"}]}}})",
       "Whistle"},
      {R"({"type": "Animator", "clips": {"Show": {"tracks": [{"target": "Banner", "property": "alpha", "keys": [[0, 1]], "ease": "Wobbly"}]}}})",
       "Wobbly"},
      {R"({"type": "Animator", "clips": {"Show": {"trax": []}}})", "trax"},
  };
  for (auto [component, named] : cases) {
    std::optional<std::string> error = Build(component);
    ASSERT_TRUE(error) << component;
    EXPECT_NE(error->find("S.json"), std::string::npos) << *error;
    EXPECT_NE(error->find(named), std::string::npos) << *error;
  }
}

TEST_F(KeyedAnimationTest, AClickBindingShowsItsObjectAfterTheHandler) {
  const char* button = R"({"type": "Image"}, {"type": "Button", "onClick": "Ring"},
                          {"type": "ShowOnClick", "show": ["Banner"], "hide": ["Anim"]})";
  ASSERT_FALSE(Build(button));
  GameObject& anim = *world_.Find("Anim");
  // Hidden first, so that finding it active later proves the click showed it.
  anim.Find("Banner")->SetActive(false);
  // The click goes straight to the button, with no pointer position or hit test involved. The
  // binding also hides the object that carries both the button and the handler, and the handler
  // must still have run.
  anim.GetComponent<Button>()->OnPointer(PointerEventKind::kClick, {});
  EXPECT_EQ(anim.GetComponent<Cues>()->rings, 1);
  EXPECT_TRUE(anim.Find("Banner")->ActiveSelf());
  EXPECT_FALSE(anim.ActiveSelf());

  // No object in the scene has this name, so the binding must fail when the scene is built, not at
  // the first click.
  std::optional<std::string> error =
      Build(R"({"type": "Button"}, {"type": "ShowOnClick", "show": ["HowTo"]})");
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("HowTo"), std::string::npos) << *error;
}

}  // namespace
}  // namespace engine
