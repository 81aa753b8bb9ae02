#include <gtest/gtest.h>

#include "garden/adventure_time_controller.h"
#include "garden/garden_test_support.h"
#include "popups/adventure/adventure_finish_controller.h"
#include "popups/adventure/adventure_return_controller.h"
#include "popups/adventure/adventure_start_controller.h"
#include "popups/grow/bird_controller.h"
#include "tests/support/logged_errors.h"
#include "ui/popup_controller.h"
#include "ui/popup_names.h"

namespace mirumoa {
namespace {

class AdventurePopupTest : public GardenTest {
 protected:
  template <typename Controller>
  Controller& OpenPopup(const char* name) {
    garden_->popupController->OpenPopup(name);
    Frames(2);
    engine::GameObject* popup = world_.Find(std::string(name) + "(Clone)");
    EXPECT_NE(popup, nullptr) << name;
    return *popup->GetComponent<Controller>();
  }
  std::string OpenName() const {
    for (const auto& child : garden_->popupController->gameObject().Children())
      if (!child->IsDestroyed()) return child->Name();
    return "";
  }
  // A trip under way with `left` seconds to go.
  void TripUnderWay(double left) {
    UserData::SetString("AdventerState", "Now");
    UserData::SetInt("AdventureRecoveryUnitSeconds", 10800);
    UserData::SetTime("AdventureStartTime", *devices_.clock.Now().PlusSeconds(left - 10800));
  }
};

TEST_F(AdventurePopupTest, TheStartButtonHandsTheTripToTheGarden) {
  OpenGarden();
  auto& start = OpenPopup<AdventureStartController>(popup::kAdventureStart);
  EXPECT_FALSE(world_.Find("Popup_AdventureStart(Clone)")->Find("Frame/ItemOption")->ActiveSelf())
      << "no bag, no food row";
  start.OnClickButtonStart();
  EXPECT_EQ(OpenName(), "Popup_AdventureStart(Clone)") << "no destination: nothing happens";

  UserData::stageNumber = 4;
  UserData::optionNumber = 16;
  UserData::SetFlag("OpenItem21", true);
  auto& again = OpenPopup<AdventureStartController>(popup::kAdventureStart);
  again.OnClickButtonStart();
  EXPECT_EQ(UserData::GetString("AdventerState"), "Ready");
  EXPECT_EQ(UserData::GetInt("GoAdventureCount"), 1);
  EXPECT_EQ(UserData::GetInt("GetSeedNumber"), 17) << "kept with the request itself";
  Frames(1);
  EXPECT_EQ(UserData::GetString("AdventerState"), "Now");
  EXPECT_EQ(UserData::GetInt("GetSeedNumber"), 17);
}

TEST_F(AdventurePopupTest, ARequestLeftByAClosedGameKeepsItsSeed) {
  UserData::SetString("AdventerState", "Ready");
  UserData::SetInt("GetSeedNumber", 9);
  OpenGarden();  // a new process: no destination in the shared state
  Frames(1);
  EXPECT_EQ(UserData::GetString("AdventerState"), "Now");
  EXPECT_EQ(UserData::GetInt("GetSeedNumber"), 9);
}

TEST_F(AdventurePopupTest, TheReturnPriceIsAStartedMinuteLeftPlusOneAndNeedsMoreCoins) {
  TripUnderWay(3000);
  UserData::SetInt("Coin", 100);
  OpenGarden();
  auto& ret = OpenPopup<AdventureReturnController>(popup::kAdventureReturn);
  struct {
    double left;
    int price;
  } const cases[] = {{3600.5, 61}, {61.5, 2}, {59.5, 1}, {0.5, 1}};
  for (const auto& c : cases) {
    devices_.clock.Advance(garden_->adventureTimeC->restRecoveryTime - c.left);
    Frames(1);
    EXPECT_EQ(ret.useCoin, c.price) << c.left << " s left";
  }
  const int price = ret.useCoin;
  UserData::SetInt("Coin", price);
  Frames(1);
  ret.OnClickUseCoin();
  EXPECT_EQ(UserData::GetInt("Coin"), price) << "exactly the price is not enough";
  EXPECT_FALSE(UserData::GetFlag("UseCoinAdventerReturn"));
}

TEST_F(AdventurePopupTest, TheReturnPopupClosesWhenTheTripEndsUnderIt) {
  TripUnderWay(5);
  UserData::SetInt("Coin", 1000);
  OpenGarden();
  OpenPopup<AdventureReturnController>(popup::kAdventureReturn);
  devices_.clock.Advance(10);
  // The popup is gone by the end of these frames, so no click can reach it.
  Frames(2);
  EXPECT_NE(UserData::GetString("AdventerState"), "Now");
  EXPECT_EQ(OpenName(), "");
  EXPECT_EQ(UserData::GetInt("Coin"), 1000) << "no coins for a trip that is over";
}

TEST_F(AdventurePopupTest, CollectingPaysTheRewardUnlocksAndEndsTheTrip) {
  struct Case {
    int seed, count;
    bool gold, fertilizer;
    int trip;
    const char* popupAfter;
  } const cases[] = {
      {3, 1, false, false, 1, "Popup_OpenAnimal(Clone)"},  // seed 3 brings animal 2
      {8, 2, true, true, 5, ""},                           // seed 8 brings nobody
      {0, 1, true, false, 2, ""},                          // a seed that does not exist
  };
  ExpectLoggedError("the trip's seed 0 does not exist; it brings nothing");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    UserData::Reset();
    UserData::SetFlag("TutorialEnd", true);
    UserData::SetFlag("DefaultValue", true);
    UserData::SetString("AdventerState", "ShowFinishAnimation");
    UserData::SetInt("GetSeedNumber", c.seed);
    UserData::SetInt("GoAdventureCount", c.trip);
    UserData::SetInt("SeedCount2", -4);  // damaged
    OpenGarden();
    UserData::getSeedCount = c.count;
    UserData::getGoldSeed = c.gold;
    UserData::getFertilizer = c.fertilizer;
    auto& finish = OpenPopup<AdventureFinishController>(popup::kAdventureFinish);
    finish.GetAdventureReward();
    Frames(2);
    EXPECT_EQ(UserData::GetInt("SeedCount" + std::to_string(c.seed)), c.seed ? c.count : 0);
    EXPECT_EQ(UserData::GetInt("SeedCount2"), c.gold ? 1 : -4) << "never paid below nothing";
    EXPECT_EQ(UserData::GetInt("FertilizerCount"), c.fertilizer ? 1 : 0);
    EXPECT_EQ(OpenName(), c.popupAfter);
    EXPECT_EQ(UserData::GetString("AdventerState"), "Wait") << "the garden took the cat home";
    EXPECT_EQ(UserData::GetInt("GetSeedNumber"), 0);
  }
}

TEST_F(AdventurePopupTest, TheFourthRewardCallsTheBird) {
  UserData::SetString("AdventerState", "ShowFinishAnimation");
  UserData::SetInt("GetSeedNumber", 5);
  UserData::SetInt("GoAdventureCount", 4);
  UserData::SetFlag("OpenAnimal4", true);
  OpenGarden();
  UserData::getSeedCount = 1;
  OpenPopup<AdventureFinishController>(popup::kAdventureFinish).GetAdventureReward();
  auto* bird = world_.Find("BirdController")->GetComponent<BirdController>();
  EXPECT_TRUE(bird->readWait);
  EXPECT_EQ(bird->recoveryUnitSeconds, 1);
  EXPECT_EQ(UserData::GetTime("BirdDT"), devices_.clock.Now());
}

}  // namespace
}  // namespace mirumoa
