#include "ui/popup_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/logged_errors.h"
#include "ui/framework_test_support.h"
#include "ui/layout_controller.h"
#include "ui/popup_names.h"

namespace mirumoa {
namespace {

class PopupSetUpRecorder : public LayoutController {
 public:
  // Static because the loader creates the recorders and the tests hold no pointer to them. It
  // outlives a test, so SetUp has to clear it.
  static inline std::vector<uint64_t> frames;
  engine::Routine OnActiveLayout() override {
    frames.push_back(gameObject().world().FrameCount());
    co_return;
  }
};

class PopupControllerTest : public testing::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::ComponentRegistry::Register<PopupSetUpRecorder>("PopupSetUpRecorder");
    PopupSetUpRecorder::frames.clear();
    for (const char* name : {popup::kGrowStart, popup::kHarvest})
      Write(std::string("Prefabs/Popup/") + name + ".json",
            std::string(R"({"object": {"name": ")") + name + R"(",
              "rect": {"position": [0, 40], "scale": [0.5, 0.5, 1]},
              "components": [{"type": "PopupSetUpRecorder"}],
              "children": [{"name": "Contents"}]}})");
    host_ = world_.CreateObject("Popup").AddComponent<PopupController>();
    // The host is moved off the origin so that a popup keeping its world position would get a
    // different anchored position from the template's (0, 40).
    host_->gameObject().transform().SetAnchoredPosition({300, 300});
  }
  std::vector<std::string> OpenNames() const {
    std::vector<std::string> names;
    for (const auto& child : host_->gameObject().Children()) names.push_back(child->Name());
    return names;
  }
  PopupController* host_ = nullptr;
};

TEST_F(PopupControllerTest, OpeningOverAnotherLeavesOnlyTheNewOne) {
  host_->OpenPopup(popup::kGrowStart);
  Frames(2);
  // Taken before the second open, which replaces the index held in GO.
  engine::GameObject* growStart = host_->GO->at("Popup_GrowStart(Clone)");

  host_->OpenPopup(popup::kHarvest);
  engine::GameObject* harvest = host_->gameObject().Find("Popup_Harvest(Clone)");
  ASSERT_NE(harvest, nullptr);
  EXPECT_EQ(host_->GO->at("Contents"), harvest->Find("Contents")) << "the new popup's wins";
  // The old popup is only marked for removal here. It is still a child when the index is rebuilt,
  // so its own name stays, while "Contents", which both popups have, goes to the later child.
  EXPECT_EQ(host_->GO->at("Popup_GrowStart(Clone)"), growStart) << "still there this frame";
  Frames(1);
  EXPECT_THAT(OpenNames(), ::testing::ElementsAre("Popup_Harvest(Clone)"));
  // Placed by its own template values inside the host, not at its world position.
  EXPECT_EQ(harvest->transform().AnchoredPosition(), (engine::Vec2{0, 40}));
  EXPECT_EQ(harvest->transform().LocalScale(), (engine::Vec3{0.5f, 0.5f, 1}));
}

TEST_F(PopupControllerTest, AScreenThatGoesWithItsPopupOpenLeavesNoPopupBehind) {
  // Another scene's host with a popup open keeps the flag up; with none, it comes down.
  for (bool otherOpen : {true, false}) {
    SCOPED_TRACE(otherOpen ? "another popup open" : "no other popup");
    PopupController* other = world_.CreateObject("Popup").AddComponent<PopupController>();
    if (otherOpen) other->OpenPopup(popup::kHarvest);
    host_->OpenPopup(popup::kGrowStart);
    Frames(2);
    host_->gameObject().Destroy();  // as the scene change does, popup and all
    Frames(1);
    EXPECT_EQ(UserData::showPopup, otherOpen);
    other->gameObject().Destroy();
    Frames(1);
    EXPECT_FALSE(UserData::showPopup);
    host_ = world_.CreateObject("Popup").AddComponent<PopupController>();
  }
}

TEST_F(PopupControllerTest, APopupSetsItselfUpOnTheFrameAfterItOpens) {
  // A call made between two frames counts with the next one, hence the + 1. If the count is 10
  // here, the popup opens on frame 11 and sets itself up on frame 12.
  const uint64_t openFrame = world_.FrameCount() + 1;
  host_->OpenPopup(popup::kGrowStart);
  Frames(3);
  EXPECT_THAT(PopupSetUpRecorder::frames, ::testing::ElementsAre(openFrame + 1));
}

TEST_F(PopupControllerTest, ShowPopupOutlastsTheCloseByHalfARealSecond) {
  host_->OpenPopup(popup::kGrowStart);
  EXPECT_TRUE(UserData::showPopup);
  Frames(60);
  EXPECT_TRUE(UserData::showPopup);

  // The close as popups do it; a stopped game clock must not hold the flag up.
  world_.SetTimeScale(0);
  host_->DelayFlag();
  host_->gameObject().Find("Popup_GrowStart(Clone)")->Destroy();
  // At 60 frames a second, 29 frames are about 0.48 s, just short of the delay, and the two below
  // bring it to about 0.52 s.
  Frames(29);
  EXPECT_TRUE(UserData::showPopup);
  EXPECT_TRUE(host_->gameObject().Children().empty());
  Frames(2);
  EXPECT_FALSE(UserData::showPopup);
}

// A popup that opens within the half second after another closed (an unlock notice after a
// harvest), or that a popup opens just before its own close, keeps the screen behind locked.
TEST_F(PopupControllerTest, APendingReleaseLeavesAPopupOpenedMeanwhileInCharge) {
  for (bool openedBeforeTheClose : {false, true}) {
    SCOPED_TRACE(openedBeforeTheClose ? "opened before the close" : "opened after the close");
    host_->OpenPopup(popup::kGrowStart);
    Frames(2);
    if (openedBeforeTheClose) host_->OpenPopup(popup::kHarvest);
    host_->DelayFlag();
    // When Harvest was opened first, GrowStart is already marked for removal but remains a child
    // until the frame ends, so Find still returns it.
    host_->gameObject().Find("Popup_GrowStart(Clone)")->Destroy();
    Frames(18);
    if (!openedBeforeTheClose) host_->OpenPopup(popup::kHarvest);
    // The release is due about 30 frames after DelayFlag. In the first round Harvest opens at
    // frame 18 and the check comes at frame 48, well after the release has looked for an open
    // popup.
    Frames(30);
    EXPECT_TRUE(UserData::showPopup) << "the release found a popup open";

    host_->DelayFlag();
    host_->gameObject().Find("Popup_Harvest(Clone)")->Destroy();
    Frames(31);
    EXPECT_FALSE(UserData::showPopup) << "its own close still releases";
  }
}

// Nothing came up that could ever close, so the screen behind must not stay locked.
TEST_F(PopupControllerTest, AMissingTemplateIsLoggedAndLeavesTheScreenUsable) {
  ExpectLoggedError("Prefabs/Popup/Popup_Nothing.json: no such file among the assets");
  host_->OpenPopup(popup::kGrowStart);
  Frames(1);
  engine::TakeLogLines();
  host_->OpenPopup("Popup_Nothing");
  EXPECT_FALSE(UserData::showPopup);
  std::vector<std::string> lines = engine::TakeLogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Prefabs/Popup/Popup_Nothing"), std::string::npos) << lines[0];
  Frames(1);
  EXPECT_TRUE(OpenNames().empty());
}

}  // namespace
}  // namespace mirumoa
