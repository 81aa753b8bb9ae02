#include "garden/game_manager.h"

#include <gtest/gtest.h>

#include "core/fake_devices.h"
#include "core/user_data.h"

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

}  // namespace
}  // namespace mirumoa
