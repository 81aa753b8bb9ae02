/*
 * Runs UserData against a preference store and a fake clock that the fixture puts on the device.
 * Several tests write through the accessors and read the raw store, or the reverse, so the stored
 * form is checked as well as the round trip. They cover flags, absent keys, times under a changing
 * clock, Reset, the play count, a missing store and the shared state.
 */
#include "core/user_data.h"

#include <gtest/gtest.h>

#include "engine/device/log.h"
#include "engine/device/services.h"
#include "engine/save/preference_store.h"
#include "engine/time/fake_clock.h"

namespace mirumoa {
namespace {

class UserDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied before the two pointers are replaced, so that TearDown has the original services to
    // put back.
    previous_ = engine::Device();
    engine::Device().preferences = &store_;
    engine::Device().clock = &clock_;
  }
  void TearDown() override {
    // Runs before the fixture's members are destroyed; otherwise the device would be left pointing
    // at a dead store and clock.
    engine::Device() = previous_;
    UserData::ResetSharedState();
  }

  engine::PreferenceStore store_;
  engine::FakeClock clock_;

 private:
  engine::Services previous_;
};

TEST_F(UserDataTest, FlagsReadTrueOnlyForAStoredOne) {
  for (const auto& [stored, reads] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
    store_.SetInt("TutorialEnd", stored);
    EXPECT_EQ(UserData::GetFlag(key::kTutorialEnd), reads) << stored;
  }
  // Starting from 2 shows that setting a flag overwrites whatever number was there with exactly 1.
  store_.SetInt("ShowBird", 2);
  UserData::SetFlag(key::kShowBird, true);
  EXPECT_TRUE(UserData::GetFlag(key::kShowBird));
  EXPECT_EQ(store_.GetInt("ShowBird"), 1);
  UserData::SetFlag(key::kShowBird, false);
  // The default of -1 tells a stored 0 from a deleted key.
  EXPECT_EQ(store_.GetInt("ShowBird", -1), 0);
}

TEST_F(UserDataTest, AbsentKeysReadTheirEmptyValuesAndCreateNothing) {
  EXPECT_EQ(UserData::GetInt(key::kCoin), 0);
  EXPECT_EQ(UserData::GetString(key::kAdventerState), "");
  EXPECT_FALSE(UserData::GetFlag(key::kOpenSeed(1)));
  EXPECT_FALSE(UserData::GetTime(key::kBirdDT));
  EXPECT_EQ(UserData::GetPlayCount(), 0);
  // The reads above must not have written their defaults back.
  EXPECT_EQ(store_.Keys(), std::vector<std::string>{});
}

TEST_F(UserDataTest, TimesRoundTripToTheTickAsNegativeText) {
  ASSERT_TRUE(clock_.Set("2026-12-23T09:45:12.1234567+09:00"));
  UserData::SetTime(key::kGrowStartDT(1), clock_.Now());
  // Pins the sign of the stored text as well as the round trip.
  EXPECT_EQ(store_.GetText("GrowStartDT1").front(), '-');
  EXPECT_EQ(UserData::GetTime(key::kGrowStartDT(1)), clock_.Now());

  UserData::SetString(key::kBirdDT, "not a time");
  EXPECT_FALSE(UserData::GetTime(key::kBirdDT));
}

TEST_F(UserDataTest, StoredTimesKeepTheirInstantWhenTheDeviceClockChanges) {
  ASSERT_TRUE(clock_.Set("2026-12-23T10:00:00+09:00"));
  UserData::SetTime(key::kAdventureStartTime, clock_.Now());

  // The stored start is 01:00 UTC. In the last row the device shows 10:00 at offset 0, so 9 hours,
  // or 32400 s, have passed and the start reads as 01:00.
  const struct {
    const char* deviceNow;
    const char* readsAs;
    double elapsedSeconds;
  } cases[] = {
      // Travelling to another zone: same instant, so no time has passed.
      {"2026-12-23T01:00:00+00:00", "2026-12-23T01:00:00+00:00", 0},
      {"2026-12-22T20:00:00-05:00", "2026-12-22T20:00:00-05:00", 0},
      // Two hours later at home.
      {"2026-12-23T12:00:00+09:00", "2026-12-23T10:00:00+09:00", 7200},
      // The player sets the wall clock back an hour without changing zone: timers run back too.
      {"2026-12-23T09:00:00+09:00", "2026-12-23T10:00:00+09:00", -3600},
      // Same wall time but the zone changed: the stored instant moves with the offset.
      {"2026-12-23T10:00:00+00:00", "2026-12-23T01:00:00+00:00", 9 * 3600},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(clock_.Set(c.deviceNow));
    const std::optional<engine::DateTime> start = UserData::GetTime(key::kAdventureStartTime);
    ASSERT_TRUE(start) << c.deviceNow;
    EXPECT_EQ(engine::FormatZonedTime({*start, clock_.UtcOffsetSeconds()}), c.readsAs);
    EXPECT_DOUBLE_EQ(engine::SecondsBetween(*start, clock_.Now()), c.elapsedSeconds) << c.deviceNow;
  }
}

TEST_F(UserDataTest, ResetLeavesOnlyAnEmptyDummyAndSaysSo) {
  UserData::SetInt(key::kCoin, 100);
  UserData::SetFlag(key::kTutorialEnd, false);
  UserData::SetAdventureState(AdventureState::kNow);
  // Takes the lines logged so far, so the comparison after Reset sees only the line Reset writes.
  engine::TakeLogLines();

  UserData::Reset();
  EXPECT_EQ(store_.Keys(), std::vector<std::string>{"dummy"});
  EXPECT_EQ(store_.Get("dummy"), engine::PreferenceValue(std::string()));
  EXPECT_EQ(UserData::GetInt(key::kCoin), 0);
  EXPECT_EQ(engine::TakeLogLines(), std::vector<std::string>{"全ての保存データを削除しました"});
}

TEST_F(UserDataTest, PlayCountCountsUpFromANewInstall) {
  UserData::SetPlayCount();
  EXPECT_EQ(UserData::GetInt(key::kPlayCount), 1);
  UserData::SetPlayCount();
  EXPECT_EQ(UserData::GetPlayCount(), 2);
  // At the largest int the count has to stay put, since adding 1 would overflow.
  UserData::SetInt(key::kPlayCount, INT32_MAX);
  UserData::SetPlayCount();
  EXPECT_EQ(UserData::GetPlayCount(), INT32_MAX);
}

TEST_F(UserDataTest, WithoutAStoreEveryAccessFailsLoudly) {
  // TearDown puts the previous services back, so the missing store does not reach other tests.
  engine::Device().preferences = nullptr;
  EXPECT_THROW(UserData::GetFlag(key::kTutorialEnd), std::logic_error);
  EXPECT_THROW(UserData::SetInt(key::kCoin, 1), std::logic_error);
}

TEST_F(UserDataTest, SharedStateStartsOverOnRequest) {
  // One field of each type in the list: bool, int, string and enum. screenNumber shows that the
  // listed initial value is restored, since it goes back to 1 rather than 0.
  UserData::showPopup = true;
  UserData::screenNumber = 3;
  UserData::itemType = "stage";
  UserData::movieFinishAction = MovieAction::kGrow2;
  UserData::ResetSharedState();
  EXPECT_FALSE(UserData::showPopup);
  EXPECT_EQ(UserData::screenNumber, 1);
  EXPECT_EQ(UserData::itemType, "");
  EXPECT_EQ(UserData::movieFinishAction, MovieAction::kNone);
}

}  // namespace
}  // namespace mirumoa
