/*
 * Drives the place timer and the adventure timer by hand. Each fixture creates one controller in a
 * test world, starts it with Init, moves the test clock and calls UpdateActionPointStatus itself.
 * Results are read mostly from UserData, because the timers keep their progress in stored keys
 * that outlive a controller. Loops that start a fresh growth or trip call UserData::Reset first,
 * so keys left by one round cannot decide the next.
 */
#include "garden/grow_plant_time_controller.h"

#include <gtest/gtest.h>

#include "core/user_data.h"
#include "engine/scene/world.h"
#include "garden/adventure_time_controller.h"
#include "tests/support/test_world.h"

namespace mirumoa {
namespace {

class PlaceTimerTest : public mirumoa::testing::TestWorld {
 protected:
  // A growth at place 2 (so the place's own keys are used), started now.
  GrowPlantTimeController& Start(int seedGrowTime, int growSeconds) {
    // Stored before Init, so the save already describes a growth when the timer starts.
    // seedGrowTime is the seed's full length, growSeconds what this growth still has to run; the
    // two differ after fertilizer.
    UserData::SetInt(key::kGrowPlantNumber(2), 30);
    UserData::SetInt(key::kGrowSeconds(2), growSeconds);
    timer_->Init(devices_.clock.Now(), seedGrowTime, growSeconds);
    timer_->readWait = true;
    return *timer_;
  }
  // Negative seconds move the clock back, and 0 ticks without time passing, which lets a flag just
  // raised take effect.
  int StepAfter(double seconds) {
    devices_.clock.Advance(seconds);
    timer_->UpdateActionPointStatus();
    return UserData::GetInt(key::kPlantStep(2));
  }

  GrowPlantTimeController* timer_ =
      world_.CreateObject("GrowPlant2Controller").AddComponent<GrowPlantTime2Controller>();
};

TEST_F(PlaceTimerTest, A900SecondGrowthPassesEveryStageAtItsThreshold) {
  Start(900, 900);
  // Thresholds are seconds left: 90%, 60% and 30% of 900. A stage changes only once the time left
  // is below its threshold, so at 90 s, with exactly 810 left, the step is still 10, and at 90.5 s
  // it is 1.
  EXPECT_EQ(timer_->growTime10, 810);
  EXPECT_EQ(timer_->growTime40, 540);
  EXPECT_EQ(timer_->growTime70, 270);
  struct {
    double at;
    int step;
  } const cases[] = {{0, 10},  {90, 10},   {90.5, 1},  {360, 1}, {360.5, 2},
                     {630, 2}, {630.5, 3}, {899.9, 3}, {900, 4}};
  double now = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(StepAfter(c.at - now), c.step) << "at " << c.at << " s";
    now = c.at;
  }
  EXPECT_TRUE(UserData::GetFlag(key::kGrowFinish(2)));
  EXPECT_EQ(StepAfter(100), 4) << "a grown plant stays grown";
}

TEST_F(PlaceTimerTest, FertilizerStartsALongGrowthInALaterStage) {
  // The thresholds follow the seed's 14400 s, not the 7200 s to run: 60% is 8640 and 30% is 4320,
  // and 7200 lies between them, hence step 2 at once.
  Start(14400, 7200);
  EXPECT_EQ(StepAfter(0), 2);
  EXPECT_EQ(UserData::GetInt(key::kGrowRemainingTime(2)), 7200);
}

TEST_F(PlaceTimerTest, TheShorteningIsFixedAtTheFirstStartAndKeptAcrossLoads) {
  Start(28800, 28800);
  // Half of 28800. Worked out again from the 28200 s left after the reopening below, it would be
  // 14100.
  EXPECT_EQ(UserData::GetInt(key::kShortTime(2)), 14400);
  devices_.clock.Advance(600);
  // The garden reopens: a new timer over the same keys.
  timer_->Init(devices_.clock.Now(), 28800, 28800);
  EXPECT_EQ(timer_->shortTime, 14400);
  UserData::SetFlag(key::kShowMovieGrowShortened(2), true);
  StepAfter(0);
  // The stored shortening comes off the length, 28800 - 14400, and the flag is cleared so the next
  // tick does not cut again.
  EXPECT_EQ(UserData::GetInt(key::kGrowSeconds(2)), 14400);
  EXPECT_FALSE(UserData::GetFlag(key::kShowMovieGrowShortened(2)));
  EXPECT_FALSE(UserData::GetFlag(key::kGrowFinish(2)));
}

TEST_F(PlaceTimerTest, CoinsOrAVideoOnAShortGrowthCompleteIt) {
  for (const key::Key& flag : {key::kUseCoinGrow(2), key::kShowMovieGrowShortened(2)}) {
    UserData::Reset();
    Start(3600, 3600);
    StepAfter(10);
    UserData::SetFlag(flag, true);
    EXPECT_EQ(StepAfter(0), 4) << flag;
    EXPECT_TRUE(UserData::GetFlag(key::kGrowFinish(2))) << flag;
  }
}

TEST_F(PlaceTimerTest, AVideoCompletesAGrowthOfUpTo3605SecondsAndHalvesALongerOne) {
  struct {
    int growSeconds;
    int leftAfterVideo;  // 0: complete
  } const cases[] = {{3600, 0}, {3605, 0}, {3606, 3606 - 1800}, {7200, 3600}, {14400, 7200}};
  // The cut need not be an exact half: 3606 loses 1800, not 1803, and keeps 1806.
  for (const auto& c : cases) {
    UserData::Reset();
    Start(c.growSeconds, c.growSeconds);
    UserData::SetFlag(key::kShowMovieGrowShortened(2), true);
    StepAfter(0);
    EXPECT_EQ(UserData::GetFlag(key::kGrowFinish(2)), c.leftAfterVideo == 0) << c.growSeconds;
    if (c.leftAfterVideo != 0) {
      EXPECT_EQ(UserData::GetInt(key::kGrowRemainingTime(2)), c.leftAfterVideo) << c.growSeconds;
    }
  }
}

TEST_F(PlaceTimerTest, TheClockMovedBackLengthensTheGrowthAndForwardEndsIt) {
  Start(900, 900);
  // 500 s left lies between 270 and 540, so step 2; taking the 400 s back restores all 900 and
  // step 10.
  EXPECT_EQ(StepAfter(400), 2);
  EXPECT_EQ(StepAfter(-400), 10);
  EXPECT_EQ(UserData::GetInt(key::kGrowRemainingTime(2)), 900);
  // Years back still leaves a time that fits the save.
  EXPECT_EQ(StepAfter(-86400.0 * 365 * 200), 10);
  // 200 years are about 6.3 billion seconds, more than a 32-bit int holds, so an unlimited time
  // left could turn negative here.
  EXPECT_GT(UserData::GetInt(key::kGrowRemainingTime(2)), 0);
  EXPECT_EQ(StepAfter(86400.0 * 365 * 200 + 900), 4);
}

class AdventureTimerTest : public mirumoa::testing::TestWorld {
 protected:
  void Go() {
    UserData::SetAdventureState(AdventureState::kNow);
    timer_->Init(devices_.clock.Now(), 10800);
    timer_->readWait = true;
  }
  AdventureTimeController* timer_ =
      world_.CreateObject("AdventureTimeController").AddComponent<AdventureTimeController>();
};

TEST_F(AdventureTimerTest, TheFeatherTakesTwoHoursOffOncePerTrip) {
  UserData::SetFlag(key::kOpenItem(22), true);
  Go();
  EXPECT_EQ(timer_->recoveryUnitSeconds, 3600);
  // Reopening the garden mid-trip: the stored, already shortened length is not shortened again.
  timer_->Init(devices_.clock.Now(), UserData::GetInt(key::kAdventureRecoveryUnitSeconds));
  // A second cut would give 3600 - 7200, below zero.
  EXPECT_EQ(timer_->recoveryUnitSeconds, 3600);
  devices_.clock.Advance(3600);
  timer_->UpdateActionPointStatus();
  EXPECT_EQ(UserData::GetAdventureState(), AdventureState::kFinish);
  // The mark of the used feather falls with the end of the trip, which lets the next Go cut 10800
  // to 3600 again.
  EXPECT_FALSE(UserData::GetFlag(key::kUseFeather));
  Go();
  EXPECT_EQ(timer_->recoveryUnitSeconds, 3600) << "the next trip is short again";
}

TEST_F(AdventureTimerTest, ACallBackEndsTheTripOnTheNextTick) {
  for (const key::Key& flag : {key::kUseCoinAdventerReturn, key::kShowMovieAdventerReturn}) {
    UserData::Reset();
    Go();
    devices_.clock.Advance(1);
    timer_->UpdateActionPointStatus();
    EXPECT_EQ(UserData::GetInt(key::kAdventureTime), 10799);
    // 10799 s is 2 h 59 min 59 s; the label rounds up to the next whole minute.
    EXPECT_EQ(timer_->GetRestRecoveryTimeLabel(), "03時間00分");
    UserData::SetFlag(flag, true);
    timer_->UpdateActionPointStatus();
    EXPECT_EQ(UserData::GetAdventureState(), AdventureState::kFinish) << flag;
  }
}

}  // namespace
}  // namespace mirumoa
