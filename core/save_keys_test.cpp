/*
 * Pins the texts that the save and the scene data depend on: key names, trip states, grow places
 * and video follow-ups. The parsing tests walk tables that mix accepted texts with near misses in
 * case, spacing or number, so a more lenient parser fails. Trip states go through UserData and a
 * preference store, while the other tests call the functions directly.
 */
#include "core/save_keys.h"

#include <gtest/gtest.h>

#include "core/user_data.h"
#include "engine/device/services.h"
#include "engine/save/preference_store.h"
#include "engine/time/fake_clock.h"

namespace mirumoa {
namespace {

// Saves on players' phones hold these exact names; a tidier spelling would lose their progress.
TEST(SaveKeysTest, KeysAreStoredUnderTheirHistoricalNames) {
  // The expected names are written out rather than taken from the key lists, so renaming an entry
  // there fails here. The ShowCheck rows cover the separator and the order of the two numbers.
  const struct {
    key::Key key;
    const char* stored;
  } cases[] = {
      {key::kAdventerState, "AdventerState"},
      {key::kUpdateAdventerReady, "UpdateAdventerReady"},
      {key::kUseCoinAdventerReturn, "UseCoinAdventerReturn"},
      {key::kShowMovieAdventerReturn, "ShowMovieAdventerReturn"},
      {key::kSound_enable, "Sound_enable"},
      {key::kdummy, "dummy"},
      {key::kBirdDT, "BirdDT"},
      {key::kAdventureRecoveryUnitSeconds, "AdventureRecoveryUnitSeconds"},
      {key::kHearvest(1), "Hearvest1"},
      {key::kHearvest(2), "Hearvest2"},
      {key::kGrowStartDT(2), "GrowStartDT2"},
      {key::kShowMovieGrowShortened(1), "ShowMovieGrowShortened1"},
      {key::kOpenPlant(74), "OpenPlant74"},
      {key::kOpenDetailAnimal(18), "OpenDetailAnimal18"},
      {key::kSeedCount(2), "SeedCount2"},
      {key::kShowCheck(5, 14), "ShowCheck_5_14"},
      {key::kShowCheck(20, 3), "ShowCheck_20_3"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.key.text(), c.stored);
}

TEST(SaveKeysTest, TripStatesAreReadOnlyFromTheirExactText) {
  const struct {
    const char* stored;
    std::optional<AdventureState> state;
  } cases[] = {
      {"Wait", AdventureState::kWait},
      {"Ready", AdventureState::kReady},
      {"Now", AdventureState::kNow},
      {"Finish", AdventureState::kFinish},
      {"ShowFinishAnimation", AdventureState::kShowFinishAnimation},
      {"GetReward", AdventureState::kGetReward},
      {"", std::nullopt},
      {"now", std::nullopt},
      {"Now ", std::nullopt},
      {"Finished", std::nullopt},
  };
  // The services are shared by the whole process, so the previous set is kept and put back at the
  // end. Otherwise they would still point at the local store and clock after these are gone.
  engine::Services previous = engine::Device();
  engine::PreferenceStore store;
  engine::FakeClock clock;
  engine::Device().preferences = &store;
  engine::Device().clock = &clock;
  for (const auto& c : cases) {
    // Written under a literal key, so the test also pins where UserData looks for the state.
    store.SetText("AdventerState", c.stored);
    EXPECT_EQ(UserData::GetAdventureState(), c.state) << c.stored;
    // A refused text leaves the optional empty, so there is no state to dereference or write back.
    if (!c.state) continue;
    EXPECT_EQ(AdventureStateText(*c.state), c.stored);
    UserData::SetAdventureState(*c.state);
    EXPECT_EQ(store.GetText("AdventerState"), c.stored) << "written back as it was read";
  }
  engine::Device() = previous;
}

// Place arguments come from buttons in the scene files; an argument that names no place must be
// refused, not taken for place 1.
TEST(SaveKeysTest, APlaceIsOnlyTheTextOneOrTwo) {
  // ParsePlace compares text and converts no number, which is why 01 gives no place.
  const struct {
    const char* text;
    std::optional<GardenPlace> place;
  } cases[] = {
      {"1", GardenPlace::k1}, {"2", GardenPlace::k2}, {"", std::nullopt},   {"0", std::nullopt},
      {"3", std::nullopt},    {"01", std::nullopt},   {" 1", std::nullopt}, {"2 ", std::nullopt},
      {"-1", std::nullopt},   {"one", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParsePlace(c.text), c.place) << '"' << c.text << '"';
  EXPECT_EQ(PlaceNumber(GardenPlace::k2), 2);
}

TEST(SaveKeysTest, AVideoFollowUpIsOnlyOneOfItsNames) {
  const struct {
    const char* text;
    std::optional<MovieAction> action;
  } cases[] = {
      {"grow1", MovieAction::kGrow1},
      {"grow2", MovieAction::kGrow2},
      {"adventure", MovieAction::kAdventure},
      {"bird", MovieAction::kBird},
      {"shop", MovieAction::kShop},
      {"", MovieAction::kNone},
      {"grow", std::nullopt},
      {"grow3", std::nullopt},
      {"Grow1", std::nullopt},
      {"bird ", std::nullopt},
      {"Adventure", std::nullopt},
  };
  // The empty text is accepted: it gives an optional holding kNone, which differs from the empty
  // optional that grow3 gives. So kNone is also checked on the way back to text.
  for (const auto& c : cases) {
    EXPECT_EQ(ParseMovieAction(c.text), c.action) << '"' << c.text << '"';
    if (c.action) {
      EXPECT_EQ(MovieActionText(*c.action), c.text);
    }
  }
  // 0 and 3 lie just outside the two places that have a shortening video.
  const struct {
    int place;
    std::optional<MovieAction> action;
  } places[] = {
      {1, MovieAction::kGrow1}, {2, MovieAction::kGrow2}, {0, std::nullopt}, {3, std::nullopt}};
  for (const auto& c : places) EXPECT_EQ(GrowMovieAction(c.place), c.action) << c.place;
}

}  // namespace
}  // namespace mirumoa
