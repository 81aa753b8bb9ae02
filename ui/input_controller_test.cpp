/*
 * Checks the direction rule by calling OnFlicked directly, then the subscription by sending
 * touches through the input system. FakeGarden records each move it is told to make, so both tests
 * compare a list of words instead of a real screen.
 */
#include "ui/input_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui/framework_test_support.h"

namespace mirumoa {
namespace {

class FakeGarden : public ScreenMover {
 public:
  void LeftMoveScreen() override { moves.push_back("left"); }
  void RightMoveScreen() override { moves.push_back("right"); }
  std::vector<std::string> moves;
};

class InputControllerTest : public testing::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    garden_ = &world_.CreateObject("Garden");
    // The gesture is added before the controller, which looks for it when it becomes enabled.
    garden_->AddComponent<engine::FlickGesture>();
    input_controller_ = garden_->AddComponent<InputController>();
    input_controller_->GM = &fake_;
    engine::TakeLogLines();
  }
  void Flick(float dx) {
    input_.PointerDown(1, {360, 640});
    // The finger lifts dx pixels to the side with no frame in between, so the sign of dx gives the
    // direction of the flick.
    input_.PointerUp(1, {360 + dx, 640});
  }
  engine::GameObject* garden_ = nullptr;
  InputController* input_controller_ = nullptr;
  FakeGarden fake_;
};

TEST_F(InputControllerTest, AFlickToTheRightMovesLeftAndAnyOtherMovesRight) {
  struct Case {
    engine::Vec2 vector;
    const char* move;
    const char* log;
  };
  const Case cases[] = {
      {{200, 10}, "left", "左にフリックされた: (200.0, 10.0)"},
      {{-200, 0}, "right", "右にフリックされた: (-200.0, 0.0)"},
      {{0, 150}, "right", "右にフリックされた: (0.0, 150.0)"},
  };
  for (const Case& c : cases) {
    fake_.moves.clear();
    input_controller_->OnFlicked(c.vector);
    EXPECT_THAT(fake_.moves, ::testing::ElementsAre(c.move)) << c.log;
    // Taking the lines also empties the log, so each case sees only its own message.
    EXPECT_THAT(engine::TakeLogLines(), ::testing::ElementsAre(c.log));
  }
}

TEST_F(InputControllerTest, ListensToTheGardensFlicksOnlyWhileEnabled) {
  Flick(-300);
  EXPECT_THAT(fake_.moves, ::testing::ElementsAre("right"));
  input_controller_->SetEnabled(false);
  Flick(300);
  // The list is unchanged: the flick made while the controller was disabled is neither delivered
  // nor kept for later.
  EXPECT_THAT(fake_.moves, ::testing::ElementsAre("right"));
  input_controller_->SetEnabled(true);
  Flick(300);
  // A single new entry shows that enabling again added one listener and left no old one behind.
  EXPECT_THAT(fake_.moves, ::testing::ElementsAre("right", "left"));
}

}  // namespace
}  // namespace mirumoa
