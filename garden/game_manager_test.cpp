/*
 * Drives the garden screen through its save and its frame ticks, and checks what it shows, pays
 * and stores. A typical case writes keys, loads the garden, raises a flag as a popup would, moves
 * the fake clock or runs frames, then reads the save and the scene objects back. Order matters:
 * what is written before OpenGarden is met by the load, while what is written after it waits for a
 * tick or a direct call. The first-run cases need no garden, and the plant table builds a world of
 * its own.
 */
#include "garden/game_manager.h"

#include "engine/scene/change_counter.h"
#include "garden/garden_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fake_devices.h"
#include "core/game.h"
#include "core/user_data.h"
#include "engine/device/log.h"
#include "engine/device/random.h"
#include "engine/render/graphic.h"
#include "engine/scene/loader.h"
#include "engine/scene/world.h"
#include "popups/adventure/animal_animation_controller.h"
#include "screens/ending_animation.h"
#include "services/ad_controller.h"

namespace mirumoa {
namespace {

// DefaultValue is static and works on the save alone, so this fixture loads no scene and holds
// only the fake devices.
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
  // The second call finds the "DefaultValue" flag and leaves the 3 coins alone; without that check
  // a player's balance would return to 100.
  GameManager::DefaultValue();
  EXPECT_EQ(UserData::GetInt("Coin"), 3);
}

TEST_F(DefaultValueTest, AWipedSaveGetsThemAgain) {
  GameManager::DefaultValue();
  // The record of the first run is kept in the save itself, so a wipe removes it together with the
  // coins and the next call writes everything again.
  UserData::Reset();
  GameManager::DefaultValue();
  EXPECT_EQ(UserData::GetInt("Coin"), 100);
}

TEST_F(GardenTest, AStoredGrowthRunsOnAcrossALoadCompletesAndIsHarvested) {
  // Seed 4 (7200 s) raised by animal 5, planted 1000 s before the garden opens.
  StoreGrowth(1, 4, 5, 9, 7200, 1000);
  UserData::SetInt("Coin", 50);
  OpenGarden();
  EXPECT_FALSE(Shown("Grow1"));
  EXPECT_TRUE(Shown("PlantFukidashi1"));
  EXPECT_FALSE(Shown("Harvest1"));
  // 7200 - 1000 leaves 6200 s, which is 103 minutes and 20 seconds. The text rounds up to 104
  // minutes, hence 1 hour 44.
  EXPECT_EQ(Text("GrowTime1Text"), "植物完成まで\n01時間44分");
  EXPECT_EQ(UserData::GetInt("PlantStep1"), 1);
  EXPECT_TRUE(Shown("Plant1"));
  EXPECT_EQ(AnimalState(1), "Flamingo/Grow");
  EXPECT_EQ(Text("CoinCountText"), "50");

  // With the 1000 s already gone this makes 8200 s, past the 7200 s needed. The garden notices the
  // end of growth in its tick, so frames have to run before the stage is read.
  devices_.clock.Advance(7200);
  Frames(2);
  EXPECT_EQ(UserData::GetInt("PlantStep1"), 4);
  EXPECT_TRUE(Shown("Harvest1"));
  EXPECT_FALSE(Shown("PlantFukidashi1"));
  EXPECT_EQ(Sprite("Plant1"), "Plant4_9");
  EXPECT_EQ(AnimalState(1), "Flamingo/Happy");

  HarvestByPopup(1);
  Frames(1);
  // Seed 4 pays 20. The save is credited in the harvest's own tick, so closing the game while the
  // coins are still flying loses nothing; only the label lags behind.
  EXPECT_EQ(UserData::GetInt("Coin"), 50 + 20);
  EXPECT_EQ(Text("CoinCountText"), "50") << "the counter waits for the coins to arrive";
  EXPECT_TRUE(UserData::GetFlag("OpenPlant9"));
  EXPECT_EQ(UserData::GetInt("PlantKindCount"), 1);
  // The number of flying coins is not the amount paid: ten objects fly here for a payment of 20,
  // and ten again for the tutorial's payment of 10.
  EXPECT_EQ(CoinsUnder("CoinParent1"), 10);
  EXPECT_NE(garden_->GO->at("CoinParent1")->Find("Coin10"), nullptr);
  EXPECT_TRUE(Shown("Grow1"));
  EXPECT_FALSE(Shown("Plant1"));
  EXPECT_FALSE(Shown("Harvest1"));
  EXPECT_EQ(AnimalState(1), "/");
  // Zero in these keys is what marks the place as empty, so a harvest has to clear all four or the
  // next load would meet a half-stored growth.
  for (const char* key : {"UseSeedNumber1", "UseAnimalNumber1", "GrowPlantNumber1", "PlantStep1"})
    EXPECT_EQ(UserData::GetInt(key), 0) << key;
  // At 60 frames a second this is a little over two seconds, enough for the last coin to land and
  // the label to catch up with the save.
  Frames(130);
  EXPECT_EQ(Text("CoinCountText"), "70");
  EXPECT_EQ(CoinsUnder("CoinParent1"), 0) << "every coin has reached the counter";

  // A plant already found pays again but is not counted again.
  StoreGrowth(1, 4, 5, 9, 7200, 8000);
  // Setting the finish flag by hand makes the harvest independent of a tick that would first have
  // to discover that the growth is over.
  UserData::SetFlag("GrowFinish1", true);
  HarvestByPopup(1);
  Frames(1);
  EXPECT_EQ(UserData::GetInt("Coin"), 90);
  EXPECT_EQ(UserData::GetInt("PlantKindCount"), 1);
}

TEST_F(GardenTest, TheGrownPictureOfPlantsFrom50ComesFromTheSecondAtlas) {
  // Plant 50 is the last of seed 14: its row starts at 3 + 4 * 11 = 47 and animal 13 is fourth in
  // it.
  StoreGrowth(2, 14, 13, 50, 60, 10);
  OpenGarden();
  Frames(1);
  EXPECT_NE(UserData::GetInt("PlantStep2"), 4);
  // While it is still growing, even plant 50 is drawn from the first atlas. Only the grown picture
  // changes atlas, so the atlas has to be chosen by stage as well as by plant number.
  EXPECT_EQ(Atlas("Plant2"), "Plant1Texture");
  devices_.clock.Advance(60);
  Frames(2);
  EXPECT_EQ(Sprite("Plant2"), "Plant4_50");
  EXPECT_EQ(Atlas("Plant2"), "Plant2Texture");
}

TEST_F(GardenTest, EachSeedPaysItsPrice) {
  // Indexed by seed number; entry 0 is a filler because seeds start at 1.
  const int pay[21] = {0,   10,  200, 10,  20,  20,  40,  40,  70,  160, 160,
                       160, 200, 200, 200, 240, 240, 280, 280, 280, 480};
  OpenGarden();
  for (int seed = 1; seed <= 20; ++seed) {
    // Seeds 1 and 2 each have one plant of their own. From seed 3 on each seed owns four
    // consecutive plants, so seed 3 starts at 3, seed 4 at 7 and seed 20 at 71.
    const int plant = seed <= 2 ? seed : 3 + 4 * (seed - 3);
    // The first animal of each seed's list, which raises its first plant.
    const int animal[21] = {0, 1, 1, 1, 2, 1, 4, 6, 6, 2, 5, 4, 1, 7, 7, 2, 1, 4, 5, 6, 3};
    StoreGrowth(1, seed, animal[seed], plant, 900, 1000);
    UserData::SetFlag("GrowFinish1", true);
    const int before = UserData::GetInt("Coin");
    // Called directly, without a popup or a tick; the balance is read straight afterwards, so the
    // payment must be complete when the call returns.
    garden_->HarvestAnimation(1);
    EXPECT_EQ(UserData::GetInt("Coin") - before, pay[seed]) << "seed " << seed;
  }
}

TEST(PlantOutcome, EverySeedAndAnimalPairOfTheTable) {
  // Seed, its four animals in order; plants follow from 3 in steps of one.
  const int table[18][5] = {{3, 1, 2, 3, 10},    {4, 2, 3, 5, 7},    {5, 1, 4, 8, 14},
                            {6, 4, 5, 13, 15},   {7, 6, 9, 11, 17},  {8, 6, 14, 15, 16},
                            {9, 2, 6, 15, 18},   {10, 5, 9, 10, 18}, {11, 4, 8, 12, 16},
                            {12, 1, 3, 12, 14},  {13, 7, 9, 11, 17}, {14, 7, 8, 10, 13},
                            {15, 2, 10, 11, 13}, {16, 1, 7, 12, 18}, {17, 4, 11, 16, 17},
                            {18, 5, 8, 15, 16},  {19, 6, 9, 14, 17}, {20, 3, 12, 13, 18}};
  FakeDevices devices;
  RegisterGameComponents();
  engine::World world;
  world.SetSceneBuilder(engine::Loader::BuildScene);
  world.LoadScene("GameScene");
  world.Tick(1.0 / 60);
  world.Tick(1.0 / 60);
  world.Tick(1.0 / 60);
  GameManager* garden = world.Find("GameManager")->GetComponent<GameManager>();
  // Eighteen rows of four pairs cover plants 3 to 74 without a gap, so one running counter is
  // enough to check the whole table.
  int plant = 3;
  for (const auto& row : table)
    for (int k = 1; k <= 4; ++k)
      EXPECT_EQ(garden->GrowPlantNumber(row[0], row[k]), plant++) << row[0] << "/" << row[k];
  // Seeds 1 and 2 ignore the animal: any of the 18 gives plant 1 or plant 2.
  for (int animal = 1; animal <= 18; ++animal) {
    EXPECT_EQ(garden->GrowPlantNumber(1, animal), 1);
    EXPECT_EQ(garden->GrowPlantNumber(2, animal), 2);
  }
  EXPECT_TRUE(UserData::GetFlag("ShowCheck_1_18"));
  EXPECT_TRUE(UserData::GetFlag("ShowCheck_11_16"));
  EXPECT_EQ(garden->GrowPlantNumber(20, 18), 74);
  EXPECT_EQ(garden->GrowPlantNumber(20, 18), 74) << "the same pair, the same plant";
  // Pairs the pickers never offer grow nothing and are not marked as tried.
  for (auto [seed, animal] : {std::pair{3, 4}, {21, 1}, {1, 0}, {0, 3}, {1, 19}}) {
    // Zero means no plant. Seed 3 with animal 4 are both valid numbers but no row joins them; the
    // other four pairs step just outside the range of seeds or of animals.
    EXPECT_EQ(garden->GrowPlantNumber(seed, animal), 0) << seed << "/" << animal;
    EXPECT_FALSE(
        UserData::GetFlag("ShowCheck_" + std::to_string(seed) + "_" + std::to_string(animal)));
  }
  ForgetGameState();
}

TEST_F(GardenTest, ARequestOrHarvestLeftByAClosedGameIsFinishedAtTheNextLoad) {
  // The popup took the seed and raised the flag; the game closed before the garden's tick.
  UserData::SetInt("UseSeedNumber1", 3);
  UserData::SetInt("UseAnimalNumber1", 10);
  UserData::SetInt("GrowSeconds1", 3600);
  UserData::SetInt("PlantStep1", 1);
  // There is a request but no plant number yet. The load has to work it out from the pair: animal
  // 10 is fourth in seed 3's row, so the plant is 3 + 3 = 6.
  UserData::SetFlag("GrowStart1", true);
  // And a harvest at place 2 whose tick never ran.
  StoreGrowth(2, 1, 1, 1, 900, 2000);
  HarvestByPopup(2);
  // The selected place is held in memory and does not survive a restart, so the load must learn
  // from the saved flags alone which place has work waiting.
  UserData::selectPlaceNumber = 0;  // a new process
  // Starting from zero makes the 10 coins expected below exactly the price of seed 1, paid once.
  UserData::SetInt("Coin", 0);
  OpenGarden();
  // The request flag must be lowered once served, or a later tick would start the same growth
  // again.
  EXPECT_FALSE(UserData::GetFlag("GrowStart1"));
  EXPECT_EQ(UserData::GetInt("GrowPlantNumber1"), 6);
  EXPECT_TRUE(UserData::GetFlag("GrowCultivating1"));
  EXPECT_TRUE(Shown("PlantFukidashi1"));
  EXPECT_FALSE(Shown("Grow1"));
  EXPECT_EQ(AnimalState(1), "Bat/Grow");

  EXPECT_FALSE(UserData::GetFlag("Hearvest2"));
  EXPECT_EQ(UserData::GetInt("Coin"), 10);
  EXPECT_TRUE(UserData::GetFlag("OpenPlant1"));
  EXPECT_EQ(UserData::GetInt("GrowPlantNumber2"), 0);
  EXPECT_TRUE(Shown("Grow2"));
  EXPECT_FALSE(Shown("Harvest2"));
}

TEST_F(GardenTest, ADamagedGrowthIsRepairedOrEmptiedWithALogLine) {
  // One damaged save and the values wanted after loading; a null start keeps the time StoreGrowth
  // wrote. A plant number inside the table wins, and seed and animal are rebuilt from it: 38 is
  // the fourth plant of seed 11, whose row starts at 35, so its animal is 16. A plant outside the
  // table is worked out from the pair, and if the pair grows nothing the place is emptied.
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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Away from the garden, so the last case's timers cannot touch this case's save.
    world_.LoadScene("ShopScene");
    Frames(1);
    UserData::Reset();
    UserData::SetFlag("TutorialEnd", true);
    // The reset also removed this mark; putting it back keeps DefaultValue from writing first-run
    // values into the case's save.
    UserData::SetFlag("DefaultValue", true);
    StoreGrowth(1, c.seed, c.animal, c.plant, 900, 100);
    // The damage goes in after StoreGrowth, so that the helper cannot overwrite it.
    UserData::SetInt("PlantStep1", c.step);
    if (c.start) UserData::SetString("GrowStartDT1", c.start);
    // Throws away lines logged by earlier steps, so those collected after the load belong to this
    // case.
    engine::TakeLogLines();
    OpenGarden();
    EXPECT_EQ(UserData::GetInt("GrowPlantNumber1"), c.wantPlant);
    EXPECT_EQ(UserData::GetInt("UseSeedNumber1"), c.wantSeed);
    EXPECT_EQ(UserData::GetInt("UseAnimalNumber1"), c.wantAnimal);
    EXPECT_EQ(Shown("Grow1"), c.wantPlant == 0);
    EXPECT_EQ(Shown("PlantFukidashi1"), c.wantPlant != 0);
    const std::vector<std::string> lines = engine::TakeLogLines();
    bool logged = false;
    // rfind with position 0 can match only at the start of the line, which makes this a prefix
    // test.
    for (const std::string& line : lines) logged |= line.rfind("garden: place 1", 0) == 0;
    EXPECT_TRUE(logged) << ::testing::PrintToString(lines);
    Frames(2);
    const int step = UserData::GetInt("PlantStep1");
    // An emptied place must stay at stage 0 even after ticks, while an occupied one must have left
    // the impossible stage 7 for one that a growth can have.
    EXPECT_TRUE(c.wantPlant == 0 ? step == 0 : (step == 10 || (step >= 1 && step <= 4))) << step;
    if (c.start) {
      EXPECT_TRUE(UserData::GetTime("GrowStartDT1").has_value());
    }
  }
}

TEST_F(GardenTest, AGrownStageWithoutItsFinishFlagIsFinished) {
  StoreGrowth(1, 1, 1, 1, 900, 100);
  // Only 100 of the 900 seconds have passed, so the clock alone would not finish this growth; the
  // stored stage 4 is what decides.
  UserData::SetInt("PlantStep1", 4);
  OpenGarden();
  Frames(1);
  EXPECT_TRUE(UserData::GetFlag("GrowFinish1"));
  EXPECT_TRUE(Shown("Harvest1"));
}

TEST_F(GardenTest, AnUnknownCatStateIsReadAsAtHome) {
  UserData::SetString("AdventerState", "Sleeping");
  OpenGarden();
  Frames(1);
  EXPECT_EQ(UserData::GetString("AdventerState"), "Wait");
  // The flag shows that the corrected state was also acted on, not merely rewritten in the save.
  EXPECT_TRUE(UserData::GetFlag("UpdateAdventerWait"));
}

TEST_F(GardenTest, ScrollingFollowsTheSecondPlaceAndTheTutorial) {
  UserData::screenNumber = 2;
  OpenGarden();
  garden_->RightMoveScreen();
  // Screens run from 1, the cat's corner, to 3, grow place 2. Until "OpenItem20" is set, screen 2
  // is the right-hand end.
  EXPECT_EQ(UserData::screenNumber, 2) << "no second place bought";
  EXPECT_FALSE(Shown("PlaceNumber"));
  garden_->LeftMoveScreen();
  EXPECT_EQ(UserData::screenNumber, 1);
  garden_->LeftMoveScreen();
  EXPECT_EQ(UserData::screenNumber, 1);

  UserData::SetFlag("OpenItem20", true);
  garden_->RightMoveScreen();
  EXPECT_EQ(UserData::screenNumber, 2);
  EXPECT_TRUE(Shown("PlaceNumber"));
  EXPECT_EQ(Text("PlaceNumberText"), "育成場1");
  garden_->RightMoveScreen();
  // One call more than there are screens: the number has to stop at 3 and not run past the end.
  garden_->RightMoveScreen();
  EXPECT_EQ(UserData::screenNumber, 3);
  EXPECT_EQ(Text("PlaceNumberText"), "育成場2");
  EXPECT_TRUE(UserData::GetFlag("HideNewPlaceArrow"));
  Frames(40);
  // Each screen is 720 wide, so screen 3 lies two steps to the left: 2 * -720 = -1440. The
  // anchored value differs by a constant 360 because it is measured from another origin.
  EXPECT_NEAR(garden_->moveTF->LocalPosition().x, -1440, 0.01);
  EXPECT_NEAR(garden_->moveTF->AnchoredPosition().x, -1080, 0.01);

  // Busy garden: the cat walking or a popup up.
  for (bool* busy : {&UserData::isAnimation, &UserData::showPopup}) {
    *busy = true;
    garden_->LeftMoveScreen();
    EXPECT_EQ(UserData::screenNumber, 3);
    *busy = false;
  }

  // Before the tutorial's end, only its two moving steps scroll.
  UserData::SetFlag("TutorialEnd", false);
  UserData::screenNumber = 3;
  OpenGarden();
  // Steps 10, 12, 28 and 30 sit right beside the two scrolling steps, so a range check in place of
  // an exact match would fail here.
  for (int step : {1, 10, 12, 28, 30}) {
    UserData::tutorialStep = step;
    garden_->LeftMoveScreen();
    EXPECT_EQ(UserData::screenNumber, 3) << "step " << step;
  }
  // Step 11 allows one move to the left. The move itself advances the tutorial to 12, which is why
  // the swipe back just below is refused.
  UserData::tutorialStep = 11;
  garden_->LeftMoveScreen();
  EXPECT_EQ(UserData::screenNumber, 2);
  EXPECT_EQ(UserData::tutorialStep, 12) << "the tutorial heard that its step was done";
  garden_->RightMoveScreen();
  EXPECT_EQ(UserData::screenNumber, 2);
  // Step 29 is the counterpart to the right, from grow place 1 to grow place 2.
  UserData::tutorialStep = 29;
  garden_->RightMoveScreen();
  EXPECT_EQ(UserData::screenNumber, 3);
  EXPECT_EQ(UserData::tutorialStep, 30);
}

TEST_F(GardenTest, TheArrowToTheNewPlaceShowsUntilThePlayerFirstGoesThere) {
  UserData::SetFlag("OpenItem20", true);
  OpenGarden();
  EXPECT_TRUE(Shown("Arrow"));
  UserData::SetFlag("HideNewPlaceArrow", true);
  // The arrow is checked after a fresh load because the flag was written directly and not by a
  // scroll to the new place.
  OpenGarden();
  EXPECT_FALSE(Shown("Arrow"));
}

TEST_F(GardenTest, TapsWaitForTheTutorialAndForOpenPopups) {
  OpenGarden();
  UserData::SetFlag("TutorialEnd", false);
  garden_->OnClickGrowPlace(2);
  garden_->OnClickButtonMenu();
  // A selected place of 0 means the tap was dropped before it recorded anything; isPushReload
  // still being false means no scene change was begun.
  EXPECT_EQ(UserData::selectPlaceNumber, 0);
  EXPECT_FALSE(GameManager::isPushReload);
  UserData::SetFlag("TutorialEnd", true);
  UserData::showPopup = true;
  garden_->OnClickHarvest(2);
  garden_->OnClickButtonShop();
  EXPECT_EQ(UserData::selectPlaceNumber, 0);
  EXPECT_FALSE(GameManager::isPushReload);
  // The tap handlers refuse at once when a popup is up, but the images stop taking touches only
  // when a tick has seen the popup flag.
  Frames(1);
  EXPECT_FALSE(garden_->shopIM->RaycastTarget()) << "the garden takes no touches under a popup";
  UserData::showPopup = false;
  Frames(1);
  EXPECT_TRUE(garden_->shopIM->RaycastTarget());
  garden_->OnClickGrowPlace(2);
  EXPECT_EQ(UserData::selectPlaceNumber, 2);
}

TEST_F(GardenTest, TheVideoRewardWaitsForTheVideoToClose) {
  OpenGarden();
  // The text names both the reward and the place: "grow2" leads to the shortening flag of place 2.
  UserData::movieFinishAction = "grow2";
  UserData::isRewardedAd = true;
  AdController::watchMovie = AdController::showAd = true;
  Frames(3);
  EXPECT_FALSE(UserData::GetFlag("ShowMovieGrowShortened2"));
  // The fall of this flag is what releases the reward. Acting while it is still set would open the
  // result underneath the video.
  UserData::isRewardedAd = false;
  Frames(1);
  EXPECT_TRUE(UserData::GetFlag("ShowMovieGrowShortened2"));
  EXPECT_FALSE(AdController::watchMovie);
  EXPECT_FALSE(AdController::showAd);
}

TEST_F(GardenTest, The74thNewPlantOpensTheEndingOverlay) {
  // One short of the full 74, and plant 74 has not been found yet, so this harvest completes the
  // collection.
  UserData::SetInt("PlantKindCount", 73);
  StoreGrowth(1, 20, 18, 74, 900, 2000);
  UserData::SetFlag("GrowFinish1", true);
  OpenGarden();
  HarvestByPopup(1);
  Frames(1);
  EXPECT_FALSE(Shown("AllPlantAnimation"));
  // Just over one second at 60 frames a second: the overlay follows the harvest after a delay and
  // must not appear in the harvest's own frame.
  Frames(61);
  EXPECT_TRUE(Shown("AllPlantAnimation"));
  EXPECT_TRUE(UserData::showPopup) << "the garden is closed while the overlay plays";
  // Asks for the ending again while the overlay is already playing; the garden has to stay the
  // active scene.
  garden_->ShowEnding();
  Frames(1);
  EXPECT_EQ(world_.ActiveScene(), "GameScene");
  // The extra frame carries the run past the overlay's last moment, after which the popup flag
  // must be lowered or the garden would refuse taps for good.
  Frames(static_cast<int>(EndingAnimation::kSeconds * 60) + 1);
  EXPECT_FALSE(UserData::showPopup);
}

}  // namespace
}  // namespace mirumoa

namespace mirumoa {
namespace {

TEST_F(GardenTest, TheCatsTripFromRequestToReward) {
  UserData::SetString("AdventerState", "Wait");
  OpenGarden();
  // The start popup's hand-over: destination 4 with its dearer food.
  UserData::stageNumber = 4;
  // For destination 4 the dearer food is 4 + 12 = 16, and that pair brings seed 4 + 13 = 17.
  UserData::optionNumber = 16;
  UserData::SetString("AdventerState", "Ready");
  Frames(1);
  EXPECT_EQ(UserData::GetString("AdventerState"), "Now");
  EXPECT_EQ(UserData::GetInt("GetSeedNumber"), 17);
  EXPECT_EQ(UserData::GetInt("AdventureRecoveryUnitSeconds"), 10800);
  // The cat has to walk out first; the countdown shows only after that, and with only about two
  // seconds gone it still rounds up to the full three hours.
  Frames(130);
  EXPECT_TRUE(Shown("ComeBackTime"));
  EXPECT_EQ(Text("AdventuerTimeText"), "ネコが戻るまで\n03時間00分");

  devices_.clock.Advance(10800);
  // The end of the trip starts the walk home, not the reward. The balloon needs the further 130
  // frames below, in which the cat arrives.
  Frames(2);
  EXPECT_TRUE(UserData::GetFlag("UpdateAdventerFinish")) << "the trip is over: the cat walks back";
  EXPECT_FALSE(Shown("ComeBackTime"));
  Frames(130);
  EXPECT_EQ(UserData::GetString("AdventerState"), "ShowFinishAnimation");
  EXPECT_TRUE(Shown("CatFukidashi"));

  // A reload while the reward waits keeps the balloon.
  OpenGarden();
  EXPECT_TRUE(Shown("CatFukidashi"));

  // The finish popup pays out, clears the latches and hands back "GetReward".
  for (const char* latch : {"UpdateAdventerReady", "UpdateAdventerFinish",
                            "UpdateAdventerGetReward", "UpdateAdventerWait"})
    UserData::SetFlag(latch, false);
  // The latches stop a state from being handled on every tick, so they must be cleared before this
  // hand-over; one left set would block that step now or on the next trip.
  UserData::SetString("AdventerState", "GetReward");
  Frames(2);
  EXPECT_EQ(UserData::GetString("AdventerState"), "Wait");
  EXPECT_FALSE(Shown("CatFukidashi"));
}

TEST_F(GardenTest, EachTripBringsTheSeedOfItsDestinationAndFood) {
  OpenGarden();
  for (int d = 2; d <= 7; ++d) {
    // Each destination accepts no food, food d + 6 or food d + 12. Over destinations 2 to 7 that
    // gives seeds 3 to 8, 9 to 14 and 15 to 20, each exactly once.
    EXPECT_EQ(garden_->GetSeedNumber(d, 0), d + 1);
    EXPECT_EQ(garden_->GetSeedNumber(d, d + 6), d + 7);
    EXPECT_EQ(garden_->GetSeedNumber(d, d + 12), d + 13);
  }
  // A pair the start popup never offers keeps the seed last decided.
  EXPECT_EQ(garden_->GetSeedNumber(2, 16), 20);
  // The loop ended with destination 7 and food 19, which is seed 20. An unknown destination leaves
  // that result standing, just as a food belonging to another destination does.
  EXPECT_EQ(garden_->GetSeedNumber(9, 0), 20);
}

TEST_F(GardenTest, TheFirstFourRewardsAreFixedAndLaterOnesDrawn) {
  OpenGarden();
  struct {
    int trip, seeds;
    bool gold, fertilizer;
  } const fixed[] = {
      {1, 1, false, false}, {2, 1, true, false}, {3, 2, false, true}, {4, 1, false, false}};
  for (const auto& f : fixed) {
    // Cleared before each reward, so that a true left by the previous trip cannot be taken for a
    // new one.
    UserData::getGoldSeed = UserData::getFertilizer = false;
    UserData::SetInt("GoAdventureCount", f.trip);
    garden_->AdventureFinish();
    EXPECT_EQ(UserData::getSeedCount, f.seeds) << "trip " << f.trip;
    EXPECT_EQ(UserData::getGoldSeed, f.gold) << "trip " << f.trip;
    EXPECT_EQ(UserData::getFertilizer, f.fertilizer) << "trip " << f.trip;
  }
  // Later trips: two seeds three times in ten, each extra twice in ten.
  UserData::SetInt("GoAdventureCount", 5);
  int two = 0, gold = 0, fertilizer = 0;
  // A fixed seed makes the 3000 draws the same on every run, so the tolerances below cannot fail
  // by chance from one run to the next.
  engine::Random::Seed(7);
  for (int i = 0; i < 3000; ++i) {
    UserData::getGoldSeed = UserData::getFertilizer = false;
    garden_->AdventureFinish();
    two += UserData::getSeedCount == 2;
    gold += UserData::getGoldSeed;
    fertilizer += UserData::getFertilizer;
  }
  // 3000 * 0.3 = 900 with a standard deviation of about 25, and 3000 * 0.2 = 600 with about 22;
  // the margins are roughly five deviations wide.
  EXPECT_NEAR(two, 900, 120);
  EXPECT_NEAR(gold, 600, 110);
  EXPECT_NEAR(fertilizer, 600, 110);
}

}  // namespace
}  // namespace mirumoa

namespace mirumoa {
namespace {

TEST_F(GardenTest, TheTutorialsStagedGrowthAndHarvestWriteOnlyTheHarvest) {
  UserData::SetFlag("TutorialEnd", false);
  UserData::SetInt("Coin", 100);
  OpenGarden();
  // A request held in memory, which the tick lowers as it serves it; left up, it would restage the
  // growth on every frame.
  UserData::tutorialGrowStart = true;
  Frames(1);
  EXPECT_FALSE(UserData::tutorialGrowStart);
  EXPECT_TRUE(Shown("PlantFukidashi1"));
  EXPECT_FALSE(Shown("Grow1"));
  EXPECT_EQ(Text("GrowTime1Text"), "植物完成まで\n0時間15分");
  EXPECT_EQ(Sprite("Plant1"), "Plant1_1");
  EXPECT_EQ(AnimalState(1), "Rabbit/Grow");
  // Were the staged growth stored, closing the game during the tutorial would leave a real plant
  // at place 1 on the next load.
  EXPECT_EQ(UserData::GetInt("GrowPlantNumber1"), 0) << "the staged growth is not stored";

  UserData::tutorialGrowFinish = true;
  Frames(1);
  EXPECT_TRUE(Shown("Harvest1"));
  EXPECT_EQ(Sprite("Plant1"), "Plant4_1");
  EXPECT_EQ(AnimalState(1), "Rabbit/Happy");

  UserData::tutorialHarvest = true;
  const int step = UserData::tutorialStep;
  Frames(1);
  EXPECT_EQ(UserData::GetInt("Coin"), 110);
  // Unlike an ordinary harvest, this one updates the label in the same frame as the save and does
  // not wait for the coins to land.
  EXPECT_EQ(Text("CoinCountText"), "110");
  EXPECT_TRUE(UserData::GetFlag("OpenPlant1"));
  EXPECT_EQ(UserData::GetInt("PlantKindCount"), 1);
  EXPECT_EQ(CoinsUnder("CoinParent1"), 10);
  Frames(121);
  EXPECT_EQ(UserData::tutorialStep, step + 1) << "the next step shows 2 s after the harvest";
}

}  // namespace
}  // namespace mirumoa

namespace mirumoa {
namespace {

// A garden left alone only idles: what moves (the cat's and the animals' loops, the plants'
// sway, the sparkles) is ambient, so the app presents it at the idle rate.
TEST_F(GardenTest, AGardenLeftAloneMovesOnlyAmbiently) {
  // 600 of 28800 seconds have passed, so the growth cannot finish during the run and add changes
  // of its own.
  StoreGrowth(1, 9, 6, 30, 28800, 600);
  OpenGarden();
  // Lets the changes caused by loading die down before the counters are read.
  Frames(120);
  // Both counters only matter as differences from here: over the next 600 frames the total must
  // rise, while the lively one may rise by six at most, far from once a frame.
  const uint64_t lively = engine::LivelyChangeCount(), all = engine::VisualChangeCount();
  Frames(600);
  EXPECT_GT(engine::VisualChangeCount(), all) << "the garden is alive";
  // Allowed: the growth's time text changing its minute, an idle loop switching animation.
  EXPECT_LE(engine::LivelyChangeCount() - lively, 6u);
}

}  // namespace
}  // namespace mirumoa
