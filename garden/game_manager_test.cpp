#include "garden/game_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/user_data.h"
#include "engine/scene/change_counter.h"
#include "garden/garden_test_support.h"
#include "tests/support/logged_errors.h"

namespace mirumoa {
namespace {

class DefaultValueTest : public mirumoa::testing::TestWorld {};

TEST_F(DefaultValueTest, NewInstallGetsTheFirstRunValuesOnce) {
  GameManager::DefaultValue();
  EXPECT_EQ(UserData::GetInt(key::kCoin), 100);
  EXPECT_EQ(UserData::GetInt(key::kSeedCount(1)), 100000);
  EXPECT_TRUE(UserData::GetFlag(key::kOpenSeed(1)));
  EXPECT_TRUE(UserData::GetFlag(key::kOpenAnimal(1)));
  EXPECT_EQ(UserData::GetString(key::kAdventerState), "Wait");
  EXPECT_TRUE(UserData::GetFlag(key::kDefaultValue));

  UserData::SetInt(key::kCoin, 3);  // spent
  GameManager::DefaultValue();
  EXPECT_EQ(UserData::GetInt(key::kCoin), 3);
}

TEST_F(DefaultValueTest, AWipedSaveGetsThemAgain) {
  GameManager::DefaultValue();
  UserData::Reset();
  GameManager::DefaultValue();
  EXPECT_EQ(UserData::GetInt(key::kCoin), 100);
}

TEST_F(GardenTest, ARequestOrHarvestLeftByAClosedGameIsFinishedAtTheNextLoad) {
  // The popup took the seed and raised the flag; the game closed before the garden's tick.
  UserData::SetInt(key::kUseSeedNumber(1), 3);
  UserData::SetInt(key::kUseAnimalNumber(1), 10);
  UserData::SetInt(key::kGrowSeconds(1), 3600);
  UserData::SetInt(key::kPlantStep(1), 1);
  UserData::SetFlag(key::kGrowStart(1), true);
  // And a harvest at place 2 whose tick never ran.
  StoreGrowth(2, 1, 1, 1, 900, 2000);
  HarvestByPopup(2);
  UserData::selectPlaceNumber = 0;  // a new process
  UserData::SetInt(key::kCoin, 0);
  OpenGarden();
  EXPECT_FALSE(UserData::GetFlag(key::kGrowStart(1)));
  EXPECT_EQ(UserData::GetInt(key::kGrowPlantNumber(1)), 6);
  EXPECT_TRUE(UserData::GetFlag(key::kGrowCultivating(1)));
  EXPECT_TRUE(Shown("PlantFukidashi1"));
  EXPECT_FALSE(Shown("Grow1"));
  EXPECT_EQ(AnimalState(1), "Bat/Grow");

  EXPECT_FALSE(UserData::GetFlag(key::kHearvest(2)));
  EXPECT_EQ(UserData::GetInt(key::kCoin), 10);
  EXPECT_TRUE(UserData::GetFlag(key::kOpenPlant(1)));
  EXPECT_EQ(UserData::GetInt(key::kGrowPlantNumber(2)), 0);
  EXPECT_TRUE(Shown("Grow2"));
  EXPECT_FALSE(Shown("Harvest2"));
  // The hand-over is finished as it stands, not read as damage, and leaves nothing of the growth.
  for (const key::Key& flag : {key::kGrowCultivating(2), key::kGrowFinish(2)})
    EXPECT_FALSE(UserData::GetFlag(flag)) << flag;
  Frames(2);
  EXPECT_TRUE(Shown("Grow2"));
  EXPECT_FALSE(Shown("Harvest2"));
}

TEST_F(GardenTest, TapsWaitForTheTutorialAndForOpenPopups) {
  OpenGarden();
  UserData::SetFlag(key::kTutorialEnd, false);
  garden_->OnClickGrowPlace(2);
  garden_->OnClickButtonMenu();
  EXPECT_EQ(UserData::selectPlaceNumber, 0);
  EXPECT_FALSE(GameManager::isPushReload);
  UserData::SetFlag(key::kTutorialEnd, true);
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

// The place's buttons carry their place as text; a text naming no place is the data's fault and
// the tap goes to no place.
TEST_F(GardenTest, APlaceButtonReachesOnlyThePlaceItNames) {
  OpenGarden();
  for (const char* handler : {"OnClickGrowPlace", "OnClickShowGrowShortened", "OnClickHarvest"})
    for (const char* argument : {"3", "", "01"}) {
      ExpectLoggedError(std::string("GameManager: ") + handler + " names no grow place \"" +
                        argument + "\"");
      garden_->InvokeHandler(handler, argument);
      EXPECT_EQ(UserData::selectPlaceNumber, 0) << handler << " \"" << argument << "\"";
      EXPECT_FALSE(UserData::showPopup);
    }
  garden_->InvokeHandler("OnClickGrowPlace", "2");
  EXPECT_EQ(UserData::selectPlaceNumber, 2);
  EXPECT_TRUE(UserData::showPopup);
}

// A garden left alone only idles: what moves (the cat's and the animals' loops, the plants'
// sway, the sparkles) is ambient, so the app presents it at the idle rate.
TEST_F(GardenTest, AGardenLeftAloneMovesOnlyAmbiently) {
  StoreGrowth(1, 9, 18, 30, 28800, 600);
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
