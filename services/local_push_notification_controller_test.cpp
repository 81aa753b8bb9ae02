/*
 * Checks which reminders a pause schedules, with what delay, and when the schedule must be left
 * alone. Growing and Away store timers relative to the fake clock, then the tests pause through
 * AdController or call the notification controller directly and read back what the fake device
 * holds. The last test compares the computed delay with the garden timer's own tick.
 */
#include "services/local_push_notification_controller.h"

#include <gtest/gtest.h>

#include "core/fake_devices.h"
#include "core/user_data.h"
#include "engine/scene/world.h"
#include "garden/grow_plant_time_controller.h"
#include "services/ad_controller.h"

namespace mirumoa {
namespace {

// Writes growths and trips straight into the user data, so no garden scene is needed to have
// timers running.
class RemindersTest : public ::testing::Test {
 protected:
  // AdController's flags are static and would otherwise carry over into the next test.
  void TearDown() override { AdController::Forget(); }

  // A growth at `place` of `length` seconds that began `ago` seconds before now.
  void Growing(int place, int length, double ago) {
    // A plant number other than 0 and a step other than 4 are what make the place count as
    // growing. The shortening is half the length, which the paid-for cases rely on.
    UserData::SetInt(key::kGrowPlantNumber(place), 5);
    UserData::SetInt(key::kPlantStep(place), 10);
    UserData::SetInt(key::kGrowSeconds(place), length);
    UserData::SetInt(key::kShortTime(place), length / 2);
    UserData::SetTime(key::kGrowStartDT(place), *devices_.clock.Now().PlusSeconds(-ago));
  }
  // The flags that end a trip early are not touched, so the time left is simply length minus ago.
  void Away(int length, double ago) {
    UserData::SetAdventureState(AdventureState::kNow);
    UserData::SetInt(key::kAdventureRecoveryUnitSeconds, length);
    UserData::SetTime(key::kAdventureStartTime, *devices_.clock.Now().PlusSeconds(-ago));
  }
  std::string In(double seconds) {
    return engine::FormatDateTime(*devices_.clock.Now().PlusSeconds(seconds));
  }
  std::vector<engine::ScheduledNotification> Scheduled() {
    return devices_.notifications.Scheduled();
  }

  FakeDevices devices_;
};

TEST_F(RemindersTest, APauseSchedulesTheCatAndBothPlacesWithTheirBadges) {
  Growing(1, 900, 100);
  Growing(2, 3600, 0);
  Away(10800, 600);
  // What the timers stored when the garden was last live is long out of date.
  UserData::SetInt(key::kGrowRemainingTime(1), 900);
  UserData::SetInt(key::kAdventureTime, 10800);
  AdController::OnApplicationPause(true);

  // Listed in scheduling order, the cat first. The delays are 10800 - 600 = 10200, 900 - 100 = 800
  // and 3600 - 0 = 3600; the stale stored values would have given 10800 and 900 for the first two.
  struct Expected {
    const char* title;
    const char* text;
    int badge;
    double in;
  } const expected[] = {{"冒険", "冒険から帰ってきました", 1, 10200},
                        {"育成場1", "植物が完成しました", 2, 800},
                        {"育成場2", "植物が完成しました", 3, 3600}};
  std::vector<engine::ScheduledNotification> got = Scheduled();
  ASSERT_EQ(got.size(), 3u);
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].title, expected[i].title);
    EXPECT_EQ(got[i].text, expected[i].text);
    EXPECT_EQ(got[i].badge, expected[i].badge);
    EXPECT_EQ(engine::FormatDateTime(got[i].at), In(expected[i].in)) << got[i].title;
    EXPECT_EQ(got[i].channelId, "mirumoa");
  }

  // A second pause replaces the schedule rather than adding to it; the return withdraws it.
  AdController::OnApplicationPause(true);
  // Still three and not six, because each scheduling withdraws the former set first.
  EXPECT_EQ(Scheduled().size(), 3u);
  AdController::OnApplicationPause(false);
  EXPECT_TRUE(Scheduled().empty());
}

TEST_F(RemindersTest, NothingIsScheduledForWhatHasNoReminderDue) {
  // Each row starts with all three reminders due and takes away at most one. The lambdas capture
  // nothing, as a plain function pointer requires.
  struct Case {
    const char* what;
    void (*prepare)();
    size_t scheduled;  // of the two growths and the trip prepared below
  } const cases[] = {
      {"all due", [] {}, 3},
      {"a finished place", [] { UserData::SetInt(key::kPlantStep(1), 4); }, 2},
      {"an empty place", [] { UserData::SetInt(key::kGrowPlantNumber(2), 0); }, 2},
      {"the cat at home", [] { UserData::SetAdventureState(AdventureState::kFinish); }, 2},
  };
  for (const Case& c : cases) {
    UserData::Reset();
    Growing(1, 900, 0);
    Growing(2, 900, 0);
    Away(10800, 0);
    // Runs after the growths and the trip are stored, since it undoes part of them.
    c.prepare();
    LocalPushNotificationController::ScheduleReminders(false);
    EXPECT_EQ(Scheduled().size(), c.scheduled) << c.what;
  }
}

TEST_F(RemindersTest, SwitchedOffOrAVideoPendingLeavesTheEarlierScheduleAlone) {
  Growing(1, 900, 0);
  LocalPushNotificationController::ScheduleReminders(false);
  ASSERT_EQ(Scheduled().size(), 1u);
  // The second place starts growing after the first schedule was made. Any rescheduling would now
  // give 2, so a count of 1 proves that the old schedule was not touched.
  Growing(2, 900, 0);

  AdController::showAd = true;
  AdController::OnApplicationPause(true);
  EXPECT_EQ(Scheduled().size(), 1u) << "a video was asked for";

  // Lowered before the switch is set, so that the second half tests the switch alone.
  AdController::showAd = false;
  UserData::SetFlag(key::kIsPush, true);
  AdController::OnApplicationPause(true);
  EXPECT_EQ(Scheduled().size(), 1u) << "reminders are off";
}

TEST_F(RemindersTest, ACompletionAlreadyPaidForOrOverdueIsDueAtOnce) {
  // The rows 3605 and 3606 sit on either side of the length up to which a video completes a
  // growth. Just above it only half is taken off: 3606 - 1803 - 6 = 1797. The overdue row would be
  // 900 - 5000, which is held at 0.
  struct Case {
    const char* what;
    int length;
    double ago;
    std::optional<key::Key> flag;
    int seconds;
  } const cases[] = {
      {"running", 7200, 1000, std::nullopt, 6200},
      {"overdue", 900, 5000, std::nullopt, 0},
      {"paid in coins", 7200, 0, key::kUseCoinGrow(1), 0},
      {"video on a short growth", 3605, 0, key::kShowMovieGrowShortened(1), 0},
      {"video on a longer growth", 3606, 6, key::kShowMovieGrowShortened(1), 3606 - 1803 - 6},
  };
  for (const Case& c : cases) {
    UserData::Reset();
    Growing(1, c.length, c.ago);
    if (c.flag) UserData::SetFlag(*c.flag, true);
    EXPECT_EQ(LocalPushNotificationController::GrowSecondsLeft(1), c.seconds) << c.what;
  }
  for (const key::Key& flag : {key::kUseCoinAdventerReturn, key::kShowMovieAdventerReturn}) {
    UserData::Reset();
    Away(10800, 60);
    // Checked before the flag goes up, to show that the 0 below comes from the flag and not from a
    // trip that was over anyway.
    EXPECT_EQ(LocalPushNotificationController::AdventureSecondsLeft(), 10740);
    UserData::SetFlag(flag, true);
    EXPECT_EQ(LocalPushNotificationController::AdventureSecondsLeft(), 0) << flag;
  }
}

// The reminder must say what the place's own timer would say at that moment.
TEST_F(RemindersTest, TheDelayIsWhatThePlaceTimerWouldStoreNow) {
  engine::World world;
  auto* timer = world.CreateObject("GrowPlant1Controller").AddComponent<GrowPlantTime1Controller>();
  UserData::SetInt(key::kGrowPlantNumber(1), 5);
  UserData::SetInt(key::kGrowSeconds(1), 28800);
  timer->Init(devices_.clock.Now(), 28800, 28800);
  UserData::SetTime(key::kGrowStartDT(1), devices_.clock.Now());
  // The steps add up, so the clock stands at 0, 0.4, 60.1 and 3660.1 seconds. The fractions would
  // expose any difference in rounding: after 60.1 seconds, 28739.9 has to become 28739 on both
  // sides.
  for (double step : {0.0, 0.4, 59.7, 3600.0}) {
    devices_.clock.Advance(step);
    // Worked out before the tick, because the tick overwrites the stored time left that it is
    // compared with.
    const int predicted = LocalPushNotificationController::GrowSecondsLeft(1);
    timer->UpdateActionPointStatus();
    EXPECT_EQ(predicted, UserData::GetInt(key::kGrowRemainingTime(1))) << "after " << step << " s";
  }
  UserData::SetFlag(key::kShowMovieGrowShortened(1), true);
  const int predicted = LocalPushNotificationController::GrowSecondsLeft(1);
  timer->UpdateActionPointStatus();
  EXPECT_EQ(predicted, UserData::GetInt(key::kGrowRemainingTime(1))) << "with a shortening video";
}

}  // namespace
}  // namespace mirumoa
