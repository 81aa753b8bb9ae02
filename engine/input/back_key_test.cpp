// The back key taps the topmost shown close button, else the back button, through the touch
// path; a button that something covers is not tapped, and neither is what covers it.
#include "engine/input/back_key.h"

#include <gtest/gtest.h>

#include "engine/input/button.h"
#include "engine/input/input_system.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A screen with its back button at the top, and two popups over it, each a full-screen backdrop
// with a close button; clicks are counted by the name of the button.
class BackKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize({720, 1280});
    GameObject& screen = Canvas("Screen", 0);
    Button(screen, "ButtonBack", {0, 560});
    for (GameObject** popup : {&lower_, &upper_}) {
      *popup = &Canvas(popup == &lower_ ? "Lower" : "Upper", popup == &lower_ ? 10 : 20);
      GameObject& backdrop = world_.CreateObject("Backdrop", *popup);
      backdrop.transform().SetSizeDelta({720, 1280});
      backdrop.AddComponent<Image>();
      Button(**popup, "ButtonBatsu", {popup == &lower_ ? -200.f : 200.f, 400});
    }
    world_.Tick(1 / 60.0);
  }

  GameObject& Canvas(const std::string& name, int order) {
    GameObject& canvas = world_.CreateObject(name);
    canvas.AddComponent<engine::Canvas>()->SetSortingOrder(order);
    return canvas;
  }
  void Button(GameObject& parent, const std::string& name, Vec2 at) {
    GameObject& button = world_.CreateObject(name, &parent);
    button.transform().SetSizeDelta({100, 100});
    button.transform().SetAnchoredPosition(at);
    button.AddComponent<Image>();
    const std::string who = parent.Name() + "/" + name;
    button.AddComponent<engine::Button>()->AddListener([this, who] { clicks_.push_back(who); });
  }
  std::vector<std::string> PressAndRelease() {
    clicks_.clear();
    key_.Press(world_, input_);
    key_.Release(input_);
    return clicks_;
  }

  World world_;
  InputSystem input_{world_};
  BackKey key_{{"ButtonBatsu", "ButtonBack"}};
  GameObject* lower_ = nullptr;
  GameObject* upper_ = nullptr;
  std::vector<std::string> clicks_;
};

TEST_F(BackKeyTest, TapsTheTopmostCloseButtonThenTheBackButton) {
  using Clicks = std::vector<std::string>;
  EXPECT_EQ(PressAndRelease(), Clicks{"Upper/ButtonBatsu"});
  upper_->SetActive(false);
  EXPECT_EQ(PressAndRelease(), Clicks{"Lower/ButtonBatsu"});
  lower_->SetActive(false);
  EXPECT_EQ(PressAndRelease(), Clicks{"Screen/ButtonBack"});
}

TEST_F(BackKeyTest, ACloseButtonUnderAnotherPopupIsNotTapped) {
  // A popup without a close button over one with: the tap lands on the upper backdrop.
  for (auto& child : upper_->Children())
    if (child->Name() == "ButtonBatsu") child->SetActive(false);
  EXPECT_TRUE(PressAndRelease().empty());
}

TEST_F(BackKeyTest, AnOverlayThatTakesTapsOverTheCloseButtonTakesNoneFromTheKey) {
  // A tutorial's "tap to go on" step over a popup: a finger there goes on, the key must not.
  GameObject& overlay = Canvas("Overlay", 30);
  Button(overlay, "Step", {0, 0});
  overlay.Children()[0]->transform().SetSizeDelta({720, 1280});
  world_.Tick(1 / 60.0);
  EXPECT_TRUE(PressAndRelease().empty());
}

}  // namespace
}  // namespace engine
