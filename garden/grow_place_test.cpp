/*
 * Drives a garden scene frame by frame under a clock the tests can advance, and checks the outcome
 * in both the save keys and what the scene shows. A growth stored before OpenGarden goes through
 * set-up and its repairs, while one stored afterwards reaches the open garden through frame ticks
 * or a direct call. Time moves by advancing the clock and then running frames, since stages and
 * finishes are written by ticks. Tests that reopen the garden in a loop go to another scene and
 * reset the save first, so that no case inherits keys from the one before.
 */
#include "garden/grow_place.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/game.h"
#include "core/fake_devices.h"
#include "core/user_data.h"
#include "engine/device/log.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"
#include "garden/game_manager.h"
#include "garden/garden_test_support.h"
#include "tests/support/logged_errors.h"

namespace mirumoa {
namespace {

TEST_F(GardenTest, AStoredGrowthRunsOnAcrossALoadCompletesAndIsHarvested) {
  // Seed 4 (7200 s) raised by animal 5, planted 1000 s before the garden opens.
  StoreGrowth(1, 4, 5, 9, 7200, 1000);
  // A balance other than zero shows that the harvest adds its pay to the coins already held.
  UserData::SetInt(key::kCoin, 50);
  OpenGarden();
  EXPECT_FALSE(Shown("Grow1"));
  EXPECT_TRUE(Shown("PlantFukidashi1"));
  EXPECT_FALSE(Shown("Harvest1"));
  // 7200 - 1000 leaves 6200 s, which is 1 h 43 min 20 s; the label rounds the started minute up to
  // 44.
  EXPECT_EQ(Text("GrowTime1Text"), "植物完成まで\n01時間44分");
  // For 7200 s the first two stage thresholds are 6480 and 4320 s left. 6200 lies between them, so
  // the step is 1 and no longer 10.
  EXPECT_EQ(UserData::GetInt(key::kPlantStep(1)), 1);
  EXPECT_TRUE(Shown("Plant1"));
  EXPECT_EQ(AnimalState(1), "Flamingo/Grow");
  EXPECT_EQ(Text("CoinCountText"), "50");

  // Elapsed time is now at least 8200 s of 7200. The advance alone changes nothing: a tick has to
  // write step 4 and the finish flag before the place can show its harvest.
  devices_.clock.Advance(7200);
  Frames(2);
  EXPECT_EQ(UserData::GetInt(key::kPlantStep(1)), 4);
  EXPECT_TRUE(Shown("Harvest1"));
  EXPECT_FALSE(Shown("PlantFukidashi1"));
  EXPECT_EQ(Sprite("Plant1"), "Plant4_9");
  EXPECT_EQ(AnimalState(1), "Flamingo/Happy");

  HarvestByPopup(1);
  Frames(1);
  // The save is paid at once, while the counter text follows the flying coins. A game closed
  // during the animation therefore loses no coins.
  EXPECT_EQ(UserData::GetInt(key::kCoin), 50 + 20);
  EXPECT_EQ(Text("CoinCountText"), "50") << "the counter waits for the coins to arrive";
  EXPECT_TRUE(UserData::GetFlag(key::kOpenPlant(9)));
  EXPECT_EQ(UserData::GetInt(key::kPlantKindCount), 1);
  EXPECT_EQ(CoinsUnder("CoinParent1"), 10);
  EXPECT_NE(garden_->GO->at("CoinParent1")->Find("Coin10"), nullptr);
  EXPECT_TRUE(Shown("Grow1"));
  EXPECT_FALSE(Shown("Plant1"));
  EXPECT_FALSE(Shown("Harvest1"));
  // The state reads as animal, slash, animation; both halves are empty once the animal has left.
  EXPECT_EQ(AnimalState(1), "/");
  for (const key::Family& family :
       {key::kUseSeedNumber, key::kUseAnimalNumber, key::kGrowPlantNumber, key::kPlantStep})
    EXPECT_EQ(UserData::GetInt(family(1)), 0) << family(1);
  // Enough frames for the coin flight to end, after which the text catches up with the saved 50 +
  // 20.
  Frames(130);
  EXPECT_EQ(Text("CoinCountText"), "70");
  EXPECT_EQ(CoinsUnder("CoinParent1"), 0) << "every coin has reached the counter";

  // A plant already found pays again but is not counted again.
  StoreGrowth(1, 4, 5, 9, 7200, 8000);
  // The finish flag is set by hand, so this growth can be harvested without waiting for a timer
  // tick to raise it.
  UserData::SetFlag(key::kGrowFinish(1), true);
  HarvestByPopup(1);
  Frames(1);
  EXPECT_EQ(UserData::GetInt(key::kCoin), 90);
  EXPECT_EQ(UserData::GetInt(key::kPlantKindCount), 1);
}

TEST_F(GardenTest, TheGrownPictureOfPlantsFrom50ComesFromTheSecondAtlas) {
  StoreGrowth(2, 14, 13, 50, 60, 10);
  // Plant 50 is the last one of the first atlas's range by number, yet its grown picture is
  // already in the second. The 50 s still left let the test see the growing picture first.
  OpenGarden();
  Frames(1);
  EXPECT_NE(UserData::GetInt(key::kPlantStep(2)), 4);
  EXPECT_EQ(Atlas("Plant2"), "Plant1Texture");
  devices_.clock.Advance(60);
  Frames(2);
  EXPECT_EQ(Sprite("Plant2"), "Plant4_50");
  EXPECT_EQ(Atlas("Plant2"), "Plant2Texture");
}

TEST_F(GardenTest, EachSeedPaysItsPrice) {
  // Indexed by seed number; entry 0 is only a filler because the loop starts at 1.
  const int pay[21] = {0,   10,  200, 10,  20,  20,  40,  40,  70,  160, 160,
                       160, 200, 200, 200, 240, 240, 280, 280, 280, 480};
  OpenGarden();
  for (int seed = 1; seed <= 20; ++seed) {
    // Seeds 1 and 2 grow the plant of their own number. From seed 3 on each seed owns four
    // consecutive plants, so seed 3 starts at 3, seed 4 at 7 and seed 20 at 71.
    const int plant = seed <= 2 ? seed : 3 + 4 * (seed - 3);
    // The first animal of each seed's list, which raises its first plant.
    const int animal[21] = {0, 1, 1, 1, 2, 1, 4, 6, 6, 2, 5, 4, 1, 7, 7, 2, 1, 4, 5, 6, 3};
    StoreGrowth(1, seed, animal[seed], plant, 900, 1000);
    UserData::SetFlag(key::kGrowFinish(1), true);
    // Coins pile up over the loop, so each seed is judged by the difference and not by the
    // balance.
    const int before = UserData::GetInt(key::kCoin);
    garden_->HarvestAnimation(1);
    EXPECT_EQ(UserData::GetInt(key::kCoin) - before, pay[seed]) << "seed " << seed;
  }
}

TEST_F(GardenTest, EverySeedAndAnimalPairOfTheTableGrowsItsPlant) {
  // Seed, its four animals in order; plants follow from 3 in steps of one.
  const int table[18][5] = {{3, 1, 2, 3, 10},    {4, 2, 3, 5, 7},    {5, 1, 4, 8, 14},
                            {6, 4, 5, 13, 15},   {7, 6, 9, 11, 17},  {8, 6, 14, 15, 16},
                            {9, 2, 6, 15, 18},   {10, 5, 9, 10, 18}, {11, 4, 8, 12, 16},
                            {12, 1, 3, 12, 14},  {13, 7, 9, 11, 17}, {14, 7, 8, 10, 13},
                            {15, 2, 10, 11, 13}, {16, 1, 7, 12, 18}, {17, 4, 11, 16, 17},
                            {18, 5, 8, 15, 16},  {19, 6, 9, 14, 17}, {20, 3, 12, 13, 18}};
  OpenGarden();
  GameManager* garden = garden_;
  // Counts on through 18 rows of four animals, 72 pairs in all, so the last pair, 20/18, must give
  // plant 74. A row moved or an animal swapped shifts the expected numbers and fails here.
  int plant = 3;
  for (const auto& row : table)
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(garden->GrowPlantNumber(row[0], row[k]), plant++) << row[0] << "/" << row[k];
  // The first two seeds ignore the animal: any of the 18 raises the same plant.
  for (int animal = 1; animal <= 18; ++animal) {
    EXPECT_EQ(garden->GrowPlantNumber(1, animal), 1);
    EXPECT_EQ(garden->GrowPlantNumber(2, animal), 2);
  }
  // Asking for a plant is what marks the pair as tried; no growth has been started in this test.
  EXPECT_TRUE(UserData::GetFlag(key::kShowCheck(1, 18)));
  EXPECT_TRUE(UserData::GetFlag(key::kShowCheck(11, 16)));
  EXPECT_EQ(garden->GrowPlantNumber(20, 18), 74);
  EXPECT_EQ(garden->GrowPlantNumber(20, 18), 74) << "the same pair, the same plant";
  // Pairs the pickers never offer grow nothing and are not marked as tried.
  ExpectLoggedError("grows no plant");
  // In turn: an animal missing from seed 3's list, a seed above the table, animal 0, seed 0 and an
  // animal above 18. The last three show that even seeds which take any animal need one in range.
  for (auto [seed, animal] : {std::pair{3, 4}, {21, 1}, {1, 0}, {0, 3}, {1, 19}}) {
    EXPECT_EQ(garden->GrowPlantNumber(seed, animal), 0) << seed << "/" << animal;
    EXPECT_FALSE(UserData::GetFlag(key::kShowCheck(seed, animal)));
  }
}

TEST_F(GardenTest, ADamagedGrowthIsRepairedOrEmptiedWithALogLine) {
  // A null start keeps the valid time StoreGrowth wrote, and a wanted plant of 0 means the place
  // is emptied. A plant inside the table outranks the seed and animal: 38 is the fourth plant of
  // seed 11 (35 to 38), so they become 11 and 16. Only when the plant is unusable is it worked out
  // from the pair, and a pair that grows nothing empties the place.
  struct Case {
    const char* what;
    int seed, animal, plant, step;
    const char* start;
    int wantPlant, wantSeed, wantAnimal;
  } const cases[] = {
      {"plant outside the table, a pair that grows one", 11, 16, 99, 1, nullptr, 38, 11, 16},
      {"plant outside the table, no pair", 11, 1, 99, 1, nullptr, 0, 0, 0},
      {"negative plant, seed outside the table", 40, 1, -3, 1, nullptr, 0, 0, 0},
      {"a seed that is not the plant's", 5, 16, 38, 2, nullptr, 38, 11, 16},
      {"an animal that is not the plant's", 11, 2, 38, 2, nullptr, 38, 11, 16},
      {"seed 1 with no animal", 1, 0, 1, 1, nullptr, 1, 1, 1},
      {"a stage no growth has", 11, 16, 38, 7, nullptr, 38, 11, 16},
      {"a start time that is not a time", 11, 16, 38, 1, "yesterday", 38, 11, 16},
  };
  ExpectLoggedError("garden: place 1: ");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Away from the garden, so the last case's timers cannot touch this case's save.
    world_.LoadScene("ShopScene");
    Frames(1);
    // The reset also wipes the tutorial and default-value flags, so they are set again before the
    // garden opens.
    UserData::Reset();
    UserData::SetFlag(key::kTutorialEnd, true);
    UserData::SetFlag(key::kDefaultValue, true);
    StoreGrowth(1, c.seed, c.animal, c.plant, 900, 100);
    UserData::SetInt(key::kPlantStep(1), c.step);
    if (c.start) UserData::SetString(key::kGrowStartDT(1), c.start);
    // Drops what was logged so far, so that the lines taken after OpenGarden belong to this case's
    // repair alone.
    engine::TakeLogLines();
    OpenGarden();
    EXPECT_EQ(UserData::GetInt(key::kGrowPlantNumber(1)), c.wantPlant);
    EXPECT_EQ(UserData::GetInt(key::kUseSeedNumber(1)), c.wantSeed);
    EXPECT_EQ(UserData::GetInt(key::kUseAnimalNumber(1)), c.wantAnimal);
    EXPECT_EQ(Shown("Grow1"), c.wantPlant == 0);
    EXPECT_EQ(Shown("PlantFukidashi1"), c.wantPlant != 0);
    const std::vector<std::string> lines = engine::TakeLogLines();
    bool logged = false;
    // rfind with position 0 can match only at the start of the line, which makes this a prefix
    // test.
    for (const std::string& line : lines) logged |= line.rfind("garden: place 1", 0) == 0;
    EXPECT_TRUE(logged) << ::testing::PrintToString(lines);
    Frames(2);
    const int step = UserData::GetInt(key::kPlantStep(1));
    // An emptied place must have step 0. A kept growth may be at 10, the earliest stage, or at 1
    // to 4; the damaged 7 must be gone.
    EXPECT_TRUE(c.wantPlant == 0 ? step == 0 : (step == 10 || (step >= 1 && step <= 4))) << step;
    if (c.start) {
      EXPECT_TRUE(UserData::GetTime(key::kGrowStartDT(1)).has_value());
    }
  }
}

// Growing, grown or hurried with no plant: a Harvest there would open on nothing and a Start be
// refused. The place is freed, with one line, and a growth started there runs its whole length.
TEST_F(GardenTest, KeysOfAGrowthOnAPlaceWithNoPlantFreeIt) {
  ExpectLoggedError("garden: place 1: keys of a growth without its plant; the place is freed");
  world_.SetSceneBuilder(engine::Loader::BuildScene);
  // One key at a time, since each of them must be enough on its own to have the place freed.
  for (const key::Key& stray : {key::kGrowCultivating(1), key::kGrowFinish(1), key::kUseCoinGrow(1),
                                key::kShowMovieGrowShortened(1)}) {
    SCOPED_TRACE(stray);
    world_.LoadScene("ShopScene");
    Frames(1);
    UserData::Reset();
    UserData::SetFlag(key::kTutorialEnd, true);
    UserData::SetFlag(key::kDefaultValue, true);
    UserData::SetFlag(stray, true);
    engine::TakeLogLines();
    OpenGarden();
    std::vector<std::string> lines = engine::TakeLogLines();
    // Exactly one line: repeated repairs of the same place would raise the count.
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "garden: place 1: keys of a growth without its plant; the place is freed"),
              1)
        << ::testing::PrintToString(lines);
    EXPECT_FALSE(UserData::GetFlag(stray));
    EXPECT_TRUE(Shown("Grow1"));
    EXPECT_FALSE(Shown("Harvest1"));
    // What the grow start popup hands over for seed 4 (7200 s).
    UserData::SetInt(key::kUseSeedNumber(1), 4);
    UserData::SetInt(key::kUseAnimalNumber(1), 5);
    UserData::SetInt(key::kGrowSeconds(1), 7200);
    UserData::SetInt(key::kPlantStep(1), 1);
    UserData::selectPlaceNumber = 1;
    // No frame runs between these writes, so the garden sees the start request together with the
    // seed, animal, length and selected place it needs.
    UserData::SetFlag(key::kGrowStart(1), true);
    Frames(3);
    EXPECT_FALSE(UserData::GetFlag(key::kGrowFinish(1)));
    // A few frames take little from 7200 s. A video flag left behind would have cut 50 * 72 = 3600
    // s or completed the growth, and a coin flag would have finished it, so the limit of 7000
    // catches both.
    EXPECT_GT(UserData::GetInt(key::kGrowRemainingTime(1)), 7000);
    EXPECT_TRUE(Shown("PlantFukidashi1"));
  }
}

TEST_F(GardenTest, AGrownStageWithoutItsFinishFlagIsFinished) {
  StoreGrowth(1, 1, 1, 1, 900, 100);
  // The timer returns early at step 4 and would never raise the finish flag, so only the repair at
  // opening can make this plant harvestable. It counts as grown although just 100 of its 900 s
  // have passed.
  UserData::SetInt(key::kPlantStep(1), 4);
  ExpectLoggedError("grown but not finished");
  OpenGarden();
  Frames(1);
  EXPECT_TRUE(UserData::GetFlag(key::kGrowFinish(1)));
  EXPECT_TRUE(Shown("Harvest1"));
}

// The two places are one kind of place with its own number: each reads and clears only its own
// keys, and a harvest for the place not selected waits until it is.
TEST_F(GardenTest, EachPlaceKeepsToItsOwnGrowth) {
  StoreGrowth(1, 4, 5, 9, 7200, 1000);
  // 2000 s have passed of 900, so place 2 finishes in the first frames while place 1 still has
  // 6200 s to go.
  StoreGrowth(2, 1, 1, 1, 900, 2000);
  UserData::SetInt(key::kCoin, 0);
  OpenGarden();
  Frames(2);
  EXPECT_TRUE(Shown("PlantFukidashi1"));
  EXPECT_FALSE(Shown("Harvest1"));
  EXPECT_EQ(AnimalState(1), "Flamingo/Grow");
  EXPECT_TRUE(UserData::GetFlag(key::kGrowFinish(2)));
  EXPECT_TRUE(Shown("Harvest2"));
  EXPECT_FALSE(Shown("PlantFukidashi2"));
  EXPECT_EQ(AnimalState(2), "Rabbit/Happy");

  HarvestByPopup(2);
  Frames(1);
  // Seed 1 pays 10. The coin objects are ten as well, but seed 4 also sends ten for its 20, so
  // their number is not the pay.
  EXPECT_EQ(UserData::GetInt(key::kCoin), 10);
  EXPECT_EQ(CoinsUnder("CoinParent2"), 10);
  EXPECT_EQ(CoinsUnder("CoinParent1"), 0);
  EXPECT_EQ(UserData::GetInt(key::kGrowPlantNumber(2)), 0);
  EXPECT_TRUE(Shown("Grow2"));
  EXPECT_EQ(UserData::GetInt(key::kGrowPlantNumber(1)), 9);
  EXPECT_TRUE(UserData::GetFlag(key::kGrowCultivating(1)));
  EXPECT_EQ(AnimalState(1), "Flamingo/Grow");

  // The request stays in the save untouched while place 2 is selected; selecting place 1 lets the
  // next frame consume it and free the place.
  UserData::SetFlag(key::kHearvest(1), true);
  Frames(1);
  EXPECT_TRUE(UserData::GetFlag(key::kHearvest(1))) << "place 2 is the selected one";
  EXPECT_EQ(UserData::GetInt(key::kGrowPlantNumber(1)), 9);
  UserData::selectPlaceNumber = 1;
  Frames(1);
  EXPECT_FALSE(UserData::GetFlag(key::kHearvest(1)));
  EXPECT_EQ(UserData::GetInt(key::kGrowPlantNumber(1)), 0);
  EXPECT_TRUE(Shown("Grow1"));
}

}  // namespace
}  // namespace mirumoa
