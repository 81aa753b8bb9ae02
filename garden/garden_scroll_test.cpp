/*
 * Drives scrolling through an opened garden and checks the shared screen number along with what is
 * shown: the place label, the arrow and the wrapper's position. The scrolling test is one
 * sequence, so its later checks depend on the screen and flags left by earlier ones.
 */
#include "garden/garden_scroll.h"

#include <gtest/gtest.h>

#include "core/user_data.h"
#include "garden/game_manager.h"
#include "garden/garden_test_support.h"

namespace mirumoa {
namespace {

TEST_F(GardenTest, ScrollingFollowsTheSecondPlaceAndTheTutorial) {
  UserData::screenNumber = 2;
  OpenGarden();
  garden_->RightMoveScreen();
  EXPECT_EQ(UserData::screenNumber, 2) << "no second place bought";
  EXPECT_FALSE(Shown("PlaceNumber"));
  garden_->LeftMoveScreen();
  EXPECT_EQ(UserData::screenNumber, 1);
  garden_->LeftMoveScreen();
  EXPECT_EQ(UserData::screenNumber, 1);

  UserData::SetFlag(key::kOpenItem(20), true);
  garden_->RightMoveScreen();
  EXPECT_EQ(UserData::screenNumber, 2);
  EXPECT_TRUE(Shown("PlaceNumber"));
  EXPECT_EQ(Text("PlaceNumberText"), "育成場1");
  garden_->RightMoveScreen();
  // One move more than there are screens: the first goes from 2 to 3, the second must stay at 3.
  garden_->RightMoveScreen();
  EXPECT_EQ(UserData::screenNumber, 3);
  EXPECT_EQ(Text("PlaceNumberText"), "育成場2");
  EXPECT_TRUE(UserData::GetFlag(key::kHideNewPlaceArrow));
  // Lets the half-second slide finish before the position is read.
  Frames(40);
  EXPECT_NEAR(garden_->moveTF->LocalPosition().x, -1440, 0.01);
  EXPECT_NEAR(garden_->moveTF->AnchoredPosition().x, -1080, 0.01);

  // Busy garden: the cat walking or a popup up.
  for (bool* busy : {&UserData::isAnimation, &UserData::showPopup}) {
    *busy = true;
    garden_->LeftMoveScreen();
    EXPECT_EQ(UserData::screenNumber, 3);
    *busy = false;
  }

  // Before the tutorial's end, only its two moving steps scroll.
  UserData::SetFlag(key::kTutorialEnd, false);
  UserData::screenNumber = 3;
  // Opened again with the tutorial unfinished, because the steps below need a tutorial in the
  // scene to answer them.
  OpenGarden();
  // Includes the neighbours of 11 and 29, the two steps that allow a move.
  for (int step : {1, 10, 12, 28, 30}) {
    UserData::tutorialStep = step;
    garden_->LeftMoveScreen();
    EXPECT_EQ(UserData::screenNumber, 3) << "step " << step;
  }
  UserData::tutorialStep = 11;
  garden_->LeftMoveScreen();
  EXPECT_EQ(UserData::screenNumber, 2);
  EXPECT_EQ(UserData::tutorialStep, 12) << "the tutorial heard that its step was done";
  // The step is now 12, so the move right is refused until 29 is set.
  garden_->RightMoveScreen();
  EXPECT_EQ(UserData::screenNumber, 2);
  UserData::tutorialStep = 29;
  garden_->RightMoveScreen();
  EXPECT_EQ(UserData::screenNumber, 3);
  EXPECT_EQ(UserData::tutorialStep, 30);
}

TEST_F(GardenTest, TheArrowToTheNewPlaceShowsUntilThePlayerFirstGoesThere) {
  UserData::SetFlag(key::kOpenItem(20), true);
  OpenGarden();
  EXPECT_TRUE(Shown("Arrow"));
  UserData::SetFlag(key::kHideNewPlaceArrow, true);
  // The arrow is decided when the garden opens, so the changed flag needs a new one.
  OpenGarden();
  EXPECT_FALSE(Shown("Arrow"));
}

}  // namespace
}  // namespace mirumoa
