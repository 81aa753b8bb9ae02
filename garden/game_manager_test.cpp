#include "garden/game_manager.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "core/fake_devices.h"
#include "core/user_data.h"
#include "engine/scene/change_counter.h"
#include "garden/garden_test_support.h"

namespace mirumoa {
namespace {

class DefaultValueTest : public ::testing::Test {
 protected:
  FakeDevices devices_;
};

TEST_F(DefaultValueTest, NewInstallGetsTheFirstRunValuesOnce) {
  GameManager::DefaultValue();
  EXPECT_EQ(UserData::GetInt("Coin"), 100);
  EXPECT_EQ(UserData::GetInt("SeedCount1"), 100000);
  EXPECT_TRUE(UserData::GetFlag("OpenSeed1"));
  EXPECT_TRUE(UserData::GetFlag("OpenAnimal1"));
  EXPECT_EQ(UserData::GetString("AdventerState"), "Wait");
  EXPECT_TRUE(UserData::GetFlag("DefaultValue"));

  UserData::SetInt("Coin", 3);  // spent
  GameManager::DefaultValue();
  EXPECT_EQ(UserData::GetInt("Coin"), 3);
}

TEST_F(DefaultValueTest, AWipedSaveGetsThemAgain) {
  GameManager::DefaultValue();
  UserData::Reset();
  GameManager::DefaultValue();
  EXPECT_EQ(UserData::GetInt("Coin"), 100);
}

TEST_F(GardenTest, ARequestOrHarvestLeftByAClosedGameIsFinishedAtTheNextLoad) {
  // The popup took the seed and raised the flag; the game closed before the garden's tick.
  UserData::SetInt("UseSeedNumber1", 3);
  UserData::SetInt("UseAnimalNumber1", 10);
  UserData::SetInt("GrowSeconds1", 3600);
  UserData::SetInt("PlantStep1", 1);
  UserData::SetFlag("GrowStart1", true);
  // And a harvest at place 2 whose tick never ran.
  StoreGrowth(2, 1, 1, 1, 900, 2000);
  HarvestByPopup(2);
  UserData::selectPlaceNumber = 0;  // a new process
  UserData::SetInt("Coin", 0);
  OpenGarden();
  EXPECT_FALSE(UserData::GetFlag("GrowStart1"));
  EXPECT_EQ(UserData::GetInt("GrowPlantNumber1"), 6);
  EXPECT_TRUE(UserData::GetFlag("GrowCultivating1"));
  EXPECT_TRUE(Shown("PlantFukidashi1"));
  EXPECT_FALSE(Shown("Grow1"));
  EXPECT_EQ(AnimalState(1), "Bat/Grow");

  EXPECT_FALSE(UserData::GetFlag("Hearvest2"));
  EXPECT_EQ(UserData::GetInt("Coin"), 10);
  EXPECT_TRUE(UserData::GetFlag("OpenPlant1"));
  EXPECT_EQ(UserData::GetInt("GrowPlantNumber2"), 0);
  EXPECT_TRUE(Shown("Grow2"));
  EXPECT_FALSE(Shown("Harvest2"));
}

TEST_F(GardenTest, TapsWaitForTheTutorialAndForOpenPopups) {
  OpenGarden();
  UserData::SetFlag("TutorialEnd", false);
  garden_->OnClickGrowPlace(2);
  garden_->OnClickButtonMenu();
  EXPECT_EQ(UserData::selectPlaceNumber, 0);
  EXPECT_FALSE(GameManager::isPushReload);
  UserData::SetFlag("TutorialEnd", true);
  UserData::showPopup = true;
  garden_->OnClickHarvest(2);
  garden_->OnClickButtonShop();
  EXPECT_EQ(UserData::selectPlaceNumber, 0);
  EXPECT_FALSE(GameManager::isPushReload);
  Frames(1);
  EXPECT_FALSE(garden_->shopIM->RaycastTarget()) << "the garden takes no touches under a popup";
  UserData::showPopup = false;
  Frames(1);
  EXPECT_TRUE(garden_->shopIM->RaycastTarget());
  garden_->OnClickGrowPlace(2);
  EXPECT_EQ(UserData::selectPlaceNumber, 2);
}

// A garden left alone only idles: what moves (the cat's and the animals' loops, the plants'
// sway, the sparkles) is ambient, so the app presents it at the idle rate.
TEST_F(GardenTest, AGardenLeftAloneMovesOnlyAmbiently) {
  StoreGrowth(1, 9, 6, 30, 28800, 600);
  OpenGarden();
  Frames(120);
  const uint64_t lively = engine::LivelyChangeCount(), all = engine::VisualChangeCount();
  Frames(600);
  EXPECT_GT(engine::VisualChangeCount(), all) << "the garden is alive";
  // Allowed: the growth's time text changing its minute, an idle loop switching animation.
  EXPECT_LE(engine::LivelyChangeCount() - lively, 6u);
}

}  // namespace
}  // namespace mirumoa
