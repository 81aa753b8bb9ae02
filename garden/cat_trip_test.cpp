/*
 * Runs the cat's trip in an opened garden and checks what it leaves in the stored state, the texts
 * and the shown objects. The tests play the popups' part themselves by writing UserData, then let
 * frames pass so that Poll and the delayed displays can act. The seed and reward tests skip the
 * state machine and call the garden's methods directly.
 */
#include "garden/cat_trip.h"

#include <gtest/gtest.h>

#include "core/user_data.h"
#include "engine/device/random.h"
#include "garden/game_manager.h"
#include "garden/garden_test_support.h"

namespace mirumoa {
namespace {

TEST_F(GardenTest, AnUnknownCatStateIsReadAsAtHome) {
  UserData::SetString(key::kAdventerState, "Sleeping");
  // Expected before the garden opens, because set-up already checks the state and stores "Wait"
  // over it; the frame after that finds a known state and only sets its latch.
  ExpectLoggedError("unknown AdventerState \"Sleeping\"");
  OpenGarden();
  Frames(1);
  EXPECT_EQ(UserData::GetAdventureState(), AdventureState::kWait);
  EXPECT_TRUE(UserData::GetFlag(key::kUpdateAdventerWait));
}

TEST_F(GardenTest, TheCatsTripFromRequestToReward) {
  UserData::SetAdventureState(AdventureState::kWait);
  OpenGarden();
  // The start popup's hand-over: destination 4 with its dearer food.
  UserData::stageNumber = 4;
  UserData::optionNumber = 16;
  UserData::SetAdventureState(AdventureState::kReady);
  // One tick is enough: Poll latches kReady, and AdventureStart stores kNow, the seed and the
  // duration in the same call.
  Frames(1);
  EXPECT_EQ(UserData::GetAdventureState(), AdventureState::kNow);
  EXPECT_EQ(UserData::GetInt(key::kGetSeedNumber), 17);
  EXPECT_EQ(UserData::GetInt(key::kAdventureRecoveryUnitSeconds), 10800);
  // At 60 frames a second this is about 2.17 s, just past the 2 s delay of the time display.
  Frames(130);
  EXPECT_TRUE(Shown("ComeBackTime"));
  EXPECT_EQ(Text("AdventuerTimeText"), "ネコが戻るまで\n03時間00分");

  devices_.clock.Advance(10800);
  Frames(2);
  EXPECT_TRUE(UserData::GetFlag(key::kUpdateAdventerFinish))
      << "the trip is over: the cat walks back";
  EXPECT_FALSE(Shown("ComeBackTime"));
  // Again past 2 s, the length of both the walk home and the balloon's delay.
  Frames(130);
  EXPECT_EQ(UserData::GetAdventureState(), AdventureState::kShowFinishAnimation);
  EXPECT_TRUE(Shown("CatFukidashi"));

  // A reload while the reward waits keeps the balloon.
  OpenGarden();
  // Set-up shows the balloon straight from the stored kShowFinishAnimation, so no frames are
  // needed.
  EXPECT_TRUE(Shown("CatFukidashi"));

  // The finish popup pays out, clears the latches and hands back "GetReward".
  for (const key::Key& latch : {key::kUpdateAdventerReady, key::kUpdateAdventerFinish,
                                key::kUpdateAdventerGetReward, key::kUpdateAdventerWait})
    UserData::SetFlag(latch, false);
  UserData::SetAdventureState(AdventureState::kGetReward);
  // The first Poll turns "GetReward" into "Wait" and hides the balloon; the second can then run
  // the waiting action.
  Frames(2);
  EXPECT_EQ(UserData::GetAdventureState(), AdventureState::kWait);
  EXPECT_FALSE(Shown("CatFukidashi"));
}

TEST_F(GardenTest, EachTripBringsTheSeedOfItsDestinationAndFood) {
  OpenGarden();
  // In order: a pair the start popup never offers keeps the seed last decided.
  struct {
    // The pairs 2/16, 9/0 and 1/0 are the ones not offered, so they repeat 9, 9 and 19 from the
    // row above; moving a row changes what they must give.
    int destination, food, seed;
  } const trips[] = {{4, 16, 17}, {7, 0, 8},   {2, 8, 9},  {2, 16, 9},
                     {9, 0, 9},   {6, 18, 19}, {1, 0, 19}, {3, 0, 4}};
  for (const auto& t : trips) {
    EXPECT_EQ(garden_->GetSeedNumber(t.destination, t.food), t.seed)
        << t.destination << "/" << t.food;
    EXPECT_EQ(garden_->Trip().seedNumber, t.seed);
  }
}

TEST_F(GardenTest, TheFirstFourRewardsAreFixedAndLaterOnesDrawn) {
  OpenGarden();
  struct {
    int trip, seeds;
    bool gold, fertilizer;
  } const fixed[] = {
      {1, 1, false, false}, {2, 1, true, false}, {3, 2, false, true}, {4, 1, false, false}};
  for (const auto& f : fixed) {
    // AdventureFinish only raises the extras. Without this reset the gold seed of trip 2 would
    // still be set on trip 3, which expects none.
    UserData::getGoldSeed = UserData::getFertilizer = false;
    UserData::SetInt(key::kGoAdventureCount, f.trip);
    garden_->AdventureFinish();
    EXPECT_EQ(UserData::getSeedCount, f.seeds) << "trip " << f.trip;
    EXPECT_EQ(UserData::getGoldSeed, f.gold) << "trip " << f.trip;
    EXPECT_EQ(UserData::getFertilizer, f.fertilizer) << "trip " << f.trip;
  }
  // Later trips: two seeds three times in ten, each extra twice in ten.
  UserData::SetInt(key::kGoAdventureCount, 5);
  int two = 0, gold = 0, fertilizer = 0;
  // A fixed seed makes the draws the same on each run.
  engine::Random::Seed(7);
  for (int i = 0; i < 3000; ++i) {
    UserData::getGoldSeed = UserData::getFertilizer = false;
    garden_->AdventureFinish();
    two += UserData::getSeedCount == 2;
    gold += UserData::getGoldSeed;
    fertilizer += UserData::getFertilizer;
  }
  // 3000 draws at 0.3 give 900 with a standard deviation of about 25, and at 0.2 give 600 with
  // about 22, so the margins are nearly five deviations wide.
  EXPECT_NEAR(two, 900, 120);
  EXPECT_NEAR(gold, 600, 110);
  EXPECT_NEAR(fertilizer, 600, 110);
}

}  // namespace
}  // namespace mirumoa
