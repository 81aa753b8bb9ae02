/*
 * Runs the staged growth from start to harvest in an opened garden, raising one tutorial flag at a
 * time and giving the garden a frame to handle it. The stages build on each other, so their order
 * matters.
 */
#include "garden/tutorial_garden_hooks.h"

#include <gtest/gtest.h>

#include "core/user_data.h"
#include "garden/game_manager.h"
#include "garden/garden_test_support.h"

namespace mirumoa {
namespace {

TEST_F(GardenTest, TheTutorialsStagedGrowthAndHarvestWriteOnlyTheHarvest) {
  // Set before the garden opens, because the requests are handled only while the tutorial runs.
  UserData::SetFlag(key::kTutorialEnd, false);
  UserData::SetInt(key::kCoin, 100);
  OpenGarden();
  UserData::tutorialGrowStart = true;
  Frames(1);
  EXPECT_FALSE(UserData::tutorialGrowStart);
  EXPECT_TRUE(Shown("PlantFukidashi1"));
  EXPECT_FALSE(Shown("Grow1"));
  EXPECT_EQ(Text("GrowTime1Text"), "植物完成まで\n0時間15分");
  EXPECT_EQ(Sprite("Plant1"), "Plant1_1");
  EXPECT_EQ(AnimalState(1), "Rabbit/Grow");
  EXPECT_EQ(UserData::GetInt(key::kGrowPlantNumber(1)), 0) << "the staged growth is not stored";

  UserData::tutorialGrowFinish = true;
  Frames(1);
  EXPECT_TRUE(Shown("Harvest1"));
  EXPECT_EQ(Sprite("Plant1"), "Plant4_1");
  EXPECT_EQ(AnimalState(1), "Rabbit/Happy");

  UserData::tutorialHarvest = true;
  // Read before the harvest frame, so the last check measures the advance from there.
  const int step = UserData::tutorialStep;
  Frames(1);
  EXPECT_EQ(UserData::GetInt(key::kCoin), 110);
  EXPECT_EQ(Text("CoinCountText"), "110");
  EXPECT_TRUE(UserData::GetFlag(key::kOpenPlant(1)));
  EXPECT_EQ(UserData::GetInt(key::kPlantKindCount), 1);
  EXPECT_EQ(CoinsUnder("CoinParent1"), 10);
  // Has to outlast the 2.0 s delay that TutorialHarvestAnimation passes to Later.
  Frames(121);
  EXPECT_EQ(UserData::tutorialStep, step + 1) << "the next step shows 2 s after the harvest";
}

}  // namespace
}  // namespace mirumoa
