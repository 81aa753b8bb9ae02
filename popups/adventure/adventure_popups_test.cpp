/*
 * Drives the start, return and finish popups of the cat's trip inside a whole garden. A test
 * writes the stored trip state, opens the garden, opens a popup by name and calls its click
 * methods directly. It then reads the outcome from UserData, from the popup left open or from the
 * bird's controller. The order of these steps matters: state stored before OpenGarden is what the
 * garden starts from, and changes made by the garden or by a popup's Update show only after Frames
 * has run.
 */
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
  // Opens the popup through the garden's own controller and gives it two frames, since its layout
  // runs as a routine. The created object carries the popup's name with "(Clone)" added.
  template <typename Controller>
  Controller& OpenPopup(const char* name) {
    garden_->popupController->OpenPopup(name);
    Frames(2);
    engine::GameObject* popup = world_.Find(std::string(name) + "(Clone)");
    EXPECT_NE(popup, nullptr) << name;
    return *popup->GetComponent<Controller>();
  }
  // Gives the name of the first live child, or an empty string when no popup is open. Destroyed
  // children are skipped because they can still be in the list.
  std::string OpenName() const {
    for (const auto& child : garden_->popupController->gameObject().Children())
      if (!child->IsDestroyed()) return child->Name();
    return "";
  }
  // A trip under way with `left` seconds to go.
  void TripUnderWay(double left) {
    UserData::SetAdventureState(AdventureState::kNow);
    UserData::SetInt(key::kAdventureRecoveryUnitSeconds, 10800);
    // With 3000 seconds left the start is now + 3000 - 10800, that is 7800 seconds ago, so a trip
    // of 10800 seconds has 3000 still to run.
    UserData::SetTime(key::kAdventureStartTime, *devices_.clock.Now().PlusSeconds(left - 10800));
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
  UserData::SetFlag(key::kOpenItem(21), true);
  auto& again = OpenPopup<AdventureStartController>(popup::kAdventureStart);
  again.OnClickButtonStart();
  // No frame has run since the click, so the state, the trip count and the seed must all come from
  // the click itself. One frame later the garden has moved the state on.
  EXPECT_EQ(UserData::GetAdventureState(), AdventureState::kReady);
  EXPECT_EQ(UserData::GetInt(key::kGoAdventureCount), 1);
  EXPECT_EQ(UserData::GetInt(key::kGetSeedNumber), 17) << "kept with the request itself";
  Frames(1);
  EXPECT_EQ(UserData::GetAdventureState(), AdventureState::kNow);
  EXPECT_EQ(UserData::GetInt(key::kGetSeedNumber), 17);
}

TEST_F(AdventurePopupTest, ARequestLeftByAClosedGameKeepsItsSeed) {
  UserData::SetAdventureState(AdventureState::kReady);
  // The garden must go by this stored 9, as there is no destination left from which to work the
  // seed out again.
  UserData::SetInt(key::kGetSeedNumber, 9);
  OpenGarden();  // a new process: no destination in the shared state
  Frames(1);
  EXPECT_EQ(UserData::GetAdventureState(), AdventureState::kNow);
  EXPECT_EQ(UserData::GetInt(key::kGetSeedNumber), 9);
}

TEST_F(AdventurePopupTest, TheReturnPriceIsAStartedMinuteLeftPlusOneAndNeedsMoreCoins) {
  TripUnderWay(3000);
  UserData::SetInt(key::kCoin, 100);
  OpenGarden();
  auto& ret = OpenPopup<AdventureReturnController>(popup::kAdventureReturn);
  // The price is whole seconds / 60 + 1 in integers: 3600.5 gives 3600 / 60 + 1 = 61, 61.5 gives 1
  // + 1 = 2, and both 59.5 and 0.5 give 0 + 1 = 1.
  struct {
    double left;
    int price;
  } const cases[] = {{3600.5, 61}, {61.5, 2}, {59.5, 1}, {0.5, 1}};
  for (const auto& c : cases) {
    // Shifts the clock by the time left now minus the time wanted. The first step is negative,
    // about 3000 - 3600.5, so the clock goes back some 600 seconds.
    devices_.clock.Advance(garden_->adventureTimeC->restRecoveryTime - c.left);
    Frames(1);
    EXPECT_EQ(ret.useCoin, c.price) << c.left << " s left";
  }
  const int price = ret.useCoin;
  // The last case left the price at 1, so the player now holds a single coin.
  UserData::SetInt(key::kCoin, price);
  Frames(1);
  ret.OnClickUseCoin();
  EXPECT_EQ(UserData::GetInt(key::kCoin), price) << "exactly the price is not enough";
  EXPECT_FALSE(UserData::GetFlag(key::kUseCoinAdventerReturn));
}

TEST_F(AdventurePopupTest, NoCallBackIsBoughtBeforeThePriceIsKnown) {
  TripUnderWay(3600.5);
  UserData::SetInt(key::kCoin, 500);
  OpenGarden();
  // Opened without the helper, so no frame runs and useCoin is still 0 at the click. If a price of
  // 0 were accepted, the 500 coins would stay and the cat would be called back for nothing.
  garden_->popupController->OpenPopup(popup::kAdventureReturn);
  auto& ret = *world_.Find(std::string(popup::kAdventureReturn) + "(Clone)")
                   ->GetComponent<AdventureReturnController>();
  ret.OnClickUseCoin();
  EXPECT_EQ(UserData::GetInt(key::kCoin), 500);
  EXPECT_FALSE(UserData::GetFlag(key::kUseCoinAdventerReturn));
  // Allows four frames at most. The half second above 3600 leaves room for them, as the price
  // stays 61 until fewer than 3600 seconds are left.
  for (int frame = 1; !ret.isRead; ++frame) {
    ASSERT_LT(frame, 5) << "the popup never set itself up";
    Frames(1);
  }
  EXPECT_EQ(ret.useCoin, 61);
}

TEST_F(AdventurePopupTest, TheReturnPopupClosesWhenTheTripEndsUnderIt) {
  TripUnderWay(5);
  UserData::SetInt(key::kCoin, 1000);
  OpenGarden();
  OpenPopup<AdventureReturnController>(popup::kAdventureReturn);
  devices_.clock.Advance(10);
  // The popup is gone by the end of these frames, so no click can reach it.
  Frames(2);
  EXPECT_NE(UserData::GetAdventureState(), AdventureState::kNow);
  EXPECT_EQ(OpenName(), "");
  EXPECT_EQ(UserData::GetInt(key::kCoin), 1000) << "no coins for a trip that is over";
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
    // Each case starts from a reset store, so the flags are written afresh before the garden
    // opens.
    UserData::Reset();
    UserData::SetFlag(key::kTutorialEnd, true);
    UserData::SetFlag(key::kDefaultValue, true);
    UserData::SetAdventureState(AdventureState::kShowFinishAnimation);
    UserData::SetInt(key::kGetSeedNumber, c.seed);
    UserData::SetInt(key::kGoAdventureCount, c.trip);
    UserData::SetInt(key::kSeedCount(2), -4);  // damaged
    OpenGarden();
    // These three live in shared variables, not in the store, so they are set once the garden is
    // open, as a finished trip would leave them.
    UserData::getSeedCount = c.count;
    UserData::getGoldSeed = c.gold;
    UserData::getFertilizer = c.fertilizer;
    auto& finish = OpenPopup<AdventureFinishController>(popup::kAdventureFinish);
    finish.GetAdventureReward();
    Frames(2);
    EXPECT_EQ(UserData::GetInt(key::kSeedCount(c.seed)), c.seed ? c.count : 0);
    // The gold seed is seed 2. From the damaged -4, one gold seed must give 1 and not -3; without
    // a gold seed the -4 is left alone.
    EXPECT_EQ(UserData::GetInt(key::kSeedCount(2)), c.gold ? 1 : -4) << "never paid below nothing";
    EXPECT_EQ(UserData::GetInt(key::kFertilizerCount), c.fertilizer ? 1 : 0);
    EXPECT_EQ(OpenName(), c.popupAfter);
    EXPECT_EQ(UserData::GetAdventureState(), AdventureState::kWait)
        << "the garden took the cat home";
    EXPECT_EQ(UserData::GetInt(key::kGetSeedNumber), 0);
  }
}

TEST_F(AdventurePopupTest, TheFourthRewardCallsTheBird) {
  UserData::SetAdventureState(AdventureState::kShowFinishAnimation);
  UserData::SetInt(key::kGetSeedNumber, 5);
  UserData::SetInt(key::kGoAdventureCount, 4);
  UserData::SetFlag(key::kOpenAnimal(4), true);
  OpenGarden();
  UserData::getSeedCount = 1;
  OpenPopup<AdventureFinishController>(popup::kAdventureFinish).GetAdventureReward();
  auto* bird = world_.Find("BirdController")->GetComponent<BirdController>();
  // The wait for the bird has begun, and it lasts one second. No frame runs between the reward and
  // these checks, so the stored time can be compared with the clock for equality.
  EXPECT_TRUE(bird->readWait);
  EXPECT_EQ(bird->recoveryUnitSeconds, 1);
  EXPECT_EQ(UserData::GetTime(key::kBirdDT), devices_.clock.Now());
}

}  // namespace
}  // namespace mirumoa
