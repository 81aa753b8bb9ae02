// The growing popups in the shipped garden, headless, tapped as a player taps them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game.h"
#include "core/fake_devices.h"
#include "core/user_data.h"
#include "engine/device/asset_path.h"
#include "engine/device/log.h"
#include "engine/input/input_system.h"
#include "engine/render/graphic.h"
#include "engine/render/screen.h"
#include "engine/render/screen_space.h"
#include "engine/scene/loader.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"
#include "garden/game_manager.h"
#include "popups/grow/grow_start_controller.h"
#include "tests/support/logged_errors.h"
#include "tests/support/test_world.h"
#include "ui/popup_base.h"
#include "ui/popup_controller.h"
#include "ui/popup_names.h"
#include "ui/sound.h"

namespace mirumoa {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Loads the shipped GameScene with the tutorial over, seed 1 and animal 1 unlocked and place 1
// selected. A test writes the save and the shared choice first, then opens a popup by name on the
// scene's popup host, taps its parts and reads them back by name. The order matters, since a popup
// shows the choice it finds on opening; tests that change the choice open the popup again.
class GrowPopupTest : public testing::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    // The save is filled before the scene loads, so the garden starts with these values in place.
    UserData::SetFlag(key::kTutorialEnd, true);
    UserData::SetFlag(key::kDefaultValue, true);
    UserData::SetFlag(key::kOpenSeed(1), true);
    UserData::SetInt(key::kSeedCount(1), 100000);
    UserData::SetFlag(key::kOpenAnimal(1), true);
    world_.LoadScene("GameScene");
    Frames(3);
    Sound::Initialize();
    host_ = world_.Find("Popup")->GetComponent<PopupController>();
    UserData::selectPlaceNumber = 1;
    // Drops what the loading logged, so that a test's own look at the log finds only lines it
    // caused.
    engine::TakeLogLines();
  }

  // A player sees a new popup for a moment before tapping it (it ignores taps at first).
  void Open(const char* name) {
    host_->OpenPopup(name);
    Frames(12);
    // Forgets the sounds of the opening, so that TapSounded answers for the taps that follow.
    devices_.audio.TakeCalls();
  }
  // The open popup's name, or "none".
  std::string Popup() const {
    // Goes from the newest child back, because a popup that has just been replaced can still be in
    // the list, marked as destroyed. The "(Clone)" suffix is cut off; a name without it stays
    // whole, since substr then takes everything.
    for (size_t i = host_->gameObject().Children().size(); i-- > 0;) {
      const engine::GameObject& child = *host_->gameObject().Children()[i];
      if (!child.IsDestroyed()) return child.Name().substr(0, child.Name().find("(Clone)"));
    }
    return "none";
  }
  // Looks in the same popup that Popup names. The name may be a path such as "Seed4/Check", which
  // is needed for list rows because each row has parts of the same names. With no popup open it
  // throws, so callers get a reference they need not test.
  engine::GameObject& Part(const std::string& name) const {
    for (size_t i = host_->gameObject().Children().size(); i-- > 0;) {
      const engine::GameObject& child = *host_->gameObject().Children()[i];
      if (!child.IsDestroyed()) return FindPart(child, name);
    }
    throw PopupError("no popup is open");
  }
  // A finger on the middle of the named part; then the time a player takes to see a popup that
  // opens.
  void Tap(const std::string& name) { TestWorld::Tap(Part(name), 12); }
  // Asks about the whole hierarchy, so a part that is itself active but sits in a hidden group
  // counts as not shown.
  bool Shown(const std::string& name) const { return Part(name).ActiveInHierarchy(); }
  std::string Text(const std::string& name) const {
    return Part(name).GetComponent<engine::Label>()->Text();
  }
  // Gives the colour as "#rrggbbaa" in lower case, alpha included: the "80" at the end of
  // "#ffffff80" is 128 of 255, about half opaque.
  std::string Colour(const std::string& name) const {
    return engine::HexColor(Part(name).GetComponent<engine::Graphic>()->GetColor());
  }
  std::string Sprite(const std::string& name) const {
    const engine::SpritePtr& s = Part(name).GetComponent<engine::Image>()->GetSprite();
    return s ? s->Name() : "";
  }
  // The rows of the open picker's list, in order, by name.
  std::vector<std::string> Rows() const {
    std::vector<std::string> names;
    // Destroyed rows can linger among the children until they are cleared away, so they are left
    // out of the count.
    for (const auto& row : Part("Content").Children())
      if (!row->IsDestroyed()) names.push_back(row->Name());
    return names;
  }
  // The names of the rows' pictures, which carry the record ids.
  std::vector<std::string> RowPictures(const char* picture) const {
    // A row without a picture adds an empty name instead of being dropped, so that positions here
    // still match the rows.
    std::vector<std::string> names;
    for (const auto& row : Part("Content").Children()) {
      const engine::SpritePtr& s =
          FindPart(*row, picture).GetComponent<engine::Image>()->GetSprite();
      names.push_back(s ? s->Name() : "");
    }
    return names;
  }
  // Takes all the calls recorded so far, so a second question without a new tap in between gets
  // false. Tests use this to tell one tap's sound from the next.
  bool TapSounded() {
    for (const std::string& call : devices_.audio.TakeCalls())
      if (call.find("SE/tap") != std::string::npos) return true;
    return false;
  }

  // Belongs to the scene's "Popup" object, not to the fixture, and is looked up afresh for each
  // test.
  PopupController* host_ = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Every popup

TEST_F(GrowPopupTest, EveryPopupTemplateThatExistsOpensWithEveryPartItLooksUp) {
  // Item 2 is a map, so the item picker has a destination to list in its "stage" mode.
  UserData::SetFlag(key::kOpenItem(2), true);
  // A growth at place 1, for the popups that hurry or harvest one.
  UserData::SetInt(key::kUseSeedNumber(1), 3);
  UserData::SetInt(key::kUseAnimalNumber(1), 1);
  UserData::SetInt(key::kGrowPlantNumber(1), 3);
  UserData::SetInt(key::kGrowSeconds(1), 3600);
  UserData::SetInt(key::kPlantStep(1), 1);
  UserData::SetFlag(key::kGrowCultivating(1), true);
  UserData::SetTime(key::kGrowStartDT(1), devices_.clock.Now());
  Frames(2);
  // The growth was written under a running garden, which notices it and logs one line. Taking that
  // line here leaves the log empty, so that the check after each opening sees only what the popup
  // itself logged.
  EXPECT_THAT(engine::TakeLogLines(),
              ElementsAre("garden: place 1 is shown again as its save holds it"));
  for (const char* name : popup::kAll) {
    // A name in kAll without a .json template is passed over; the test speaks only for popups that
    // have one.
    if (!engine::ResolveAsset(std::string("Prefabs/Popup/") + name, {".json"})) continue;
    SCOPED_TRACE(name);
    for (const char* itemType : {"stage", "option"}) {
      UserData::itemType = itemType;
      // Set again before each opening, so that no popup depends on what the one before it left
      // behind.
      UserData::useSeedNumber = 3;
      UserData::useAnimalNumber = 1;
      UserData::useFertilizerNumber = 1;
      // What the popups of the shop, the cat's trip and the collection are opened for.
      UserData::selectDetailNumber = 2;
      UserData::openAnimalNumber = 2;
      UserData::SetInt(key::kGetSeedNumber, 3);
      UserData::SetAdventureState(AdventureState::kNow);
      UserData::SetFlag(key::kOpenSeed(2), true);
      UserData::SetFlag(key::kOpenAnimal(2), true);
      UserData::SetFlag(key::kOpenPlant(2), true);
      // The grow start popup plants on an empty place; the others act on place 1's growth.
      UserData::selectPlaceNumber = std::string(name) == popup::kGrowStart ? 2 : 1;
      Open(name);
      EXPECT_EQ(Popup(), name);
      EXPECT_THAT(engine::TakeLogLines(), ElementsAre());
      // A full-screen backdrop takes the touches the window does not.
      EXPECT_EQ(input_.Raycast({20, 20}), &Part("Backdrop"));
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Grow start

TEST_F(GrowPopupTest, TheGrowTimeShownIsTheTimeStored) {
  // Fertilizer takes 7200 s off, down to 0 at the lowest: seed 6 goes from 14400 to 7200 and seed
  // 1 from 900 to 0. The wording does not follow the result alone: at zero seed 1 still reads in
  // minutes only, while seed 4 keeps its hours part.
  struct Case {
    int seed;
    bool fertilizer;
    const char* text;
    int stored;
  } cases[] = {
      {1, false, "15分", 900},        {1, true, "0分", 0},           {3, false, "1時間0分", 3600},
      {4, true, "0時間0分", 0},       {6, false, "4時間0分", 14400}, {6, true, "2時間0分", 7200},
      {20, true, "22時間0分", 79200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "seed " << c.seed << (c.fertilizer ? " with" : ""));
    // No case stores -1, so a time left over from the case before cannot pass for a fresh one.
    UserData::SetInt(key::kGrowSeconds(1), -1);
    UserData::useSeedNumber = c.seed;
    UserData::useAnimalNumber = 3;
    UserData::useFertilizerNumber = c.fertilizer;
    Open(popup::kGrowStart);
    EXPECT_EQ(Text("GrowTimeText"), c.text);
    // The time is stored by the opening itself; nothing has been tapped yet.
    EXPECT_EQ(UserData::GetInt(key::kGrowSeconds(1)), c.stored);
  }
  // Before the tutorial's end the time goes to the shared state, not the save.
  UserData::SetFlag(key::kTutorialEnd, false);
  UserData::useFertilizerNumber = 0;
  UserData::useSeedNumber = 1;
  Open(popup::kGrowStart);
  EXPECT_EQ(UserData::tutorialGrowSeconds, 900);
  // Still the 79200 s of the last case, seed 20 with fertilizer, which shows that this opening
  // left the save alone.
  EXPECT_EQ(UserData::GetInt(key::kGrowSeconds(1)), 79200);
}

TEST_F(GrowPopupTest, SlotsShowTheChoiceAndStartLooksLiveOnlyForAPair) {
  UserData::useSeedNumber = 3;
  Open(popup::kGrowStart);
  EXPECT_TRUE(Shown("SeedSelect"));
  EXPECT_FALSE(Shown("SeedNoSelect"));
  EXPECT_EQ(Sprite("SeedImage"), "Seed3");
  EXPECT_EQ(Text("SeedText"), "ぷくぷく");
  EXPECT_TRUE(Shown("AnimalNoSelect"));
  // With a seed but no animal the button is grey and its text half transparent, and the fertilizer
  // slot is darkened. The same three parts are read again below, once the pair is complete.
  EXPECT_EQ(Colour("ButtonStart"), "#646464ff");
  EXPECT_EQ(Colour("Fertilizer"), "#2e2e47ff");
  EXPECT_EQ(Colour("ButtonStartText"), "#ffffff80");
  std::vector<int> offered;
  // Opening the popup with a seed chosen fills this shared list with the animals that can raise
  // it, whether unlocked or not: only animal 1 is unlocked here, yet all four are listed. Leaving
  // out the locked ones is up to the picker.
  for (const AnimalSettingBase& a : UserData::animalList) offered.push_back(a.id);
  EXPECT_THAT(offered, ElementsAre(1, 2, 3, 10)) << "seed 3's animals, in its order";

  UserData::useAnimalNumber = 3;
  Open(popup::kGrowStart);
  EXPECT_EQ(Sprite("AnimalImage"), "Animal3");
  EXPECT_EQ(Colour("ButtonStart"), "#4292a1ff");
  EXPECT_EQ(Colour("Fertilizer"), "#535382ff");
  EXPECT_EQ(Colour("ButtonStartText"), "#ffffffff");
}

// Each slot tap, by what is chosen: the popup it leads to and what it clears.
TEST_F(GrowPopupTest, SlotTapsOpenAPickerOrTheDeselection) {
  struct Case {
    // With one choice made, a tap on its own slot clears it and opens the picker anew (seed 3
    // becomes 0), while a tap on the other slot keeps it. With both made, either slot leads to the
    // deselection and nothing is cleared yet. Fertilizer needs the full pair; without it the popup
    // stays and no sound is heard.
    int seed, animal;
    const char* tap;
    const char* opens;
    int seedAfter, animalAfter;
    bool sound;
  } cases[] = {
      {3, 0, "ListSeed", popup::kSelectSeed, 0, 0, true},
      {3, 0, "ListAnimal", popup::kSelectAnimal, 3, 0, true},
      {0, 1, "ListSeed", popup::kSelectSeed, 0, 1, true},
      {3, 1, "ListSeed", popup::kDeselection, 3, 1, true},
      {3, 1, "ListAnimal", popup::kDeselection, 3, 1, true},
      {3, 1, "Fertilizer", popup::kSelectFertilizer, 3, 1, true},
      {3, 0, "Fertilizer", popup::kGrowStart, 3, 0, false},
      {0, 0, "Fertilizer", popup::kGrowStart, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.tap << " with " << c.seed << "/" << c.animal);
    UserData::useSeedNumber = c.seed;
    UserData::useAnimalNumber = c.animal;
    Open(popup::kGrowStart);
    Tap(c.tap);
    EXPECT_EQ(Popup(), c.opens);
    EXPECT_EQ(UserData::useSeedNumber, c.seedAfter);
    EXPECT_EQ(UserData::useAnimalNumber, c.animalAfter);
    EXPECT_EQ(TapSounded(), c.sound);
  }
}

TEST_F(GrowPopupTest, DeselectionEmptiesTheChoiceOrGoesBackUnchanged) {
  // Both ways lead back to the grow start popup. Reset empties all three choices, the fertilizer
  // included, and x keeps all three, so the empty seed slot is shown only after Reset.
  for (bool reset : {true, false}) {
    SCOPED_TRACE(reset ? "Reset" : "x");
    UserData::useSeedNumber = 3;
    UserData::useAnimalNumber = 1;
    UserData::useFertilizerNumber = 1;
    Open(popup::kDeselection);
    Tap(reset ? "Reset" : "ButtonBatsu");
    EXPECT_EQ(Popup(), popup::kGrowStart);
    EXPECT_EQ(UserData::useSeedNumber, reset ? 0 : 3);
    EXPECT_EQ(UserData::useAnimalNumber, reset ? 0 : 1);
    EXPECT_EQ(UserData::useFertilizerNumber, reset ? 0 : 1);
    EXPECT_EQ(Shown("SeedNoSelect"), reset);
  }
}

TEST_F(GrowPopupTest, StartHandsTheGrowthToTheGardenAndSpendsOneOfEach) {
  struct Case {
    int seed;
    // Fertilizer is spent only when chosen: a stock of 5 stays 5 without it and becomes 4 with it.
    // Seed 1 is counted down like the others, from 100000 to 99999, although the picker shows its
    // stock as endless.
    int seedStock, fertilizerStock;
    bool fertilizer;
    int seedLeft, fertilizerLeft;
  } cases[] = {
      {3, 2, 5, false, 1, 5},
      {3, 2, 5, true, 1, 4},
      {1, 100000, 1, true, 99999, 0},
      // Damaged counts: a start never drives them below none.
      {3, -3, -2, true, 0, 0},
      {3, 0, 0, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "seed " << c.seed << " stock " << c.seedStock);
    // The last case's growth harvested away.
    for (const key::Key& name : {key::kGrowPlantNumber(1), key::kGrowStart(1),
                                 key::kGrowCultivating(1), key::kPlantStep(1), key::kShortTime(1)})
      UserData::SetInt(name, 0);
    UserData::SetInt(key::kSeedCount(c.seed), c.seedStock);
    UserData::SetInt(key::kFertilizerCount, c.fertilizerStock);
    UserData::useSeedNumber = c.seed;
    UserData::useAnimalNumber = 2;
    UserData::useFertilizerNumber = c.fertilizer;
    Open(popup::kGrowStart);
    // Pressed directly, so that what it writes is seen before the garden's tick takes it.
    GrowStartController* popup = Part("ButtonStart").GetComponentInParent<GrowStartController>();
    // The handler runs with no frame in between, so the popup still exists for the second call
    // below. It is removed in the frame that follows, which is why the pointer must not be used
    // after Frames(1).
    popup->OnClickButtonStart();
    EXPECT_TRUE(TapSounded());
    EXPECT_EQ(UserData::GetInt(key::kUseSeedNumber(1)), c.seed);
    EXPECT_EQ(UserData::GetInt(key::kUseAnimalNumber(1)), 2);
    EXPECT_EQ(UserData::GetInt(key::kPlantStep(1)), 1);
    EXPECT_TRUE(UserData::GetFlag(key::kGrowStart(1)));
    EXPECT_EQ(UserData::GetInt(key::kSeedCount(c.seed)), c.seedLeft);
    EXPECT_EQ(UserData::GetInt(key::kFertilizerCount), c.fertilizerLeft);
    EXPECT_EQ(UserData::useSeedNumber + UserData::useAnimalNumber + UserData::useFertilizerNumber,
              0);
    // A second tap before the popup is gone changes nothing.
    UserData::useSeedNumber = c.seed;
    UserData::useAnimalNumber = 2;
    // The pair is put back first, so that an empty choice is not what stops this call: the popup
    // itself has to remember that it has already started a growth. Otherwise a quick double tap
    // would pay twice.
    popup->OnClickButtonStart();
    EXPECT_EQ(UserData::GetInt(key::kSeedCount(c.seed)), c.seedLeft);
    EXPECT_FALSE(TapSounded());
    Frames(1);
    EXPECT_EQ(Popup(), "none");
  }
}

// The popup was opened on an empty place, and a growth arrived there while it was up (the keys
// are written under it here): the Start plants nothing and costs nothing, the popup closes as a
// Start closes it, with a line saying why, and the garden shows the place as it is.
TEST_F(GrowPopupTest, AStartOverAGrowthClosesTheStalePopupAndCostsNothing) {
  // A growth can be in two states when Start is pressed: only requested, with the kGrowStart flag
  // set and the garden not yet aware of it, or under way, with a plant number and a start time.
  // Either must count as an occupied place.
  for (bool requested : {false, true}) {
    SCOPED_TRACE(requested ? "a growth requested" : "a growth under way");
    UserData::useSeedNumber = 3;
    UserData::useAnimalNumber = 1;
    UserData::SetInt(key::kSeedCount(3), 2);
    Open(popup::kGrowStart);
    UserData::SetInt(key::kUseSeedNumber(1), 4);
    UserData::SetInt(key::kUseAnimalNumber(1), 5);
    UserData::SetInt(key::kGrowSeconds(1), 7200);
    UserData::SetInt(key::kPlantStep(1), 1);
    if (requested) {
      UserData::SetFlag(key::kGrowStart(1), true);
    } else {
      UserData::SetInt(key::kGrowPlantNumber(1), 9);
      UserData::SetFlag(key::kGrowCultivating(1), true);
      UserData::SetTime(key::kGrowStartDT(1), devices_.clock.Now());
    }
    engine::TakeLogLines();
    // Called directly, without a frame since the keys were written, so the popup has to find the
    // growth in the save by itself.
    Part("ButtonStart").GetComponentInParent<GrowStartController>()->OnClickButtonStart();
    EXPECT_THAT(engine::TakeLogLines(),
                ElementsAre("grow start: place 1 holds a growth since this popup opened; "
                            "nothing is planted"));
    EXPECT_TRUE(TapSounded());
    Frames(2);
    EXPECT_EQ(Popup(), "none");
    // Seed 4 is the growth that arrived; a 3 here would mean that the popup had planted its own
    // choice over it.
    EXPECT_EQ(UserData::GetInt(key::kUseSeedNumber(1)), 4);
    // In the requested case the test never writes this number. The garden takes the request during
    // the two frames and works out plant 9 from seed 4 and animal 5.
    EXPECT_EQ(UserData::GetInt(key::kGrowPlantNumber(1)), 9);
    EXPECT_EQ(UserData::GetInt(key::kSeedCount(3)), 2);
    const ObjectIndex& garden = world_.Find("GameManager")->GetComponent<GameManager>()->GO;
    // The first object is up at a place that holds a growth, and the Grow mark is hidden there.
    EXPECT_TRUE(garden->at("PlantFukidashi1")->ActiveSelf());
    EXPECT_FALSE(garden->at("Grow1")->ActiveSelf());
    // Emptied again for the next case, as a harvest leaves it.
    for (const key::Key& name :
         {key::kUseSeedNumber(1), key::kUseAnimalNumber(1), key::kGrowPlantNumber(1),
          key::kPlantStep(1), key::kGrowCultivating(1), key::kGrowStart(1), key::kShortTime(1)})
      UserData::SetInt(name, 0);
    // Gives the garden time to take in the emptied place and the closed popup to let go before the
    // next case opens one.
    Frames(60);
  }
}

TEST_F(GrowPopupTest, ClosingForgetsTheChoiceAndHoldsTheGardenForHalfASecond) {
  UserData::useSeedNumber = 3;
  UserData::useAnimalNumber = 1;
  Open(popup::kGrowStart);
  Tap("ButtonBatsu");
  EXPECT_EQ(Popup(), "none");
  EXPECT_EQ(UserData::useSeedNumber + UserData::useAnimalNumber, 0);
  // Tap lets 12 frames pass after the touch, too few for the hold to end; after another 30 it is
  // over. The flag keeps the garden from reacting at once to the touch that closed the popup.
  EXPECT_TRUE(UserData::showPopup);
  Frames(30);
  EXPECT_FALSE(UserData::showPopup);

  // Before the tutorial's end x does nothing.
  UserData::SetFlag(key::kTutorialEnd, false);
  Open(popup::kGrowStart);
  Tap("ButtonBatsu");
  EXPECT_EQ(Popup(), popup::kGrowStart);
  EXPECT_FALSE(TapSounded());
}

TEST_F(GrowPopupTest, AChoiceOutsideTheTablesIsDropped) {
  // The two numbers miss the tables on opposite sides, one above the seeds and one below the
  // animals. Each is reported and set back to 0 on its own, and the popup still opens, with both
  // slots empty.
  ExpectLoggedError("grow start: no animal -4");
  ExpectLoggedError("grow start: no seed 21");
  UserData::useSeedNumber = 21;
  UserData::useAnimalNumber = -4;
  Open(popup::kGrowStart);
  EXPECT_EQ(UserData::useSeedNumber, 0);
  EXPECT_EQ(UserData::useAnimalNumber, 0);
  EXPECT_TRUE(Shown("SeedNoSelect"));
  EXPECT_TRUE(Shown("AnimalNoSelect"));
  EXPECT_EQ(Text("GrowTimeText"), "ーー");
}

// ---------------------------------------------------------------------------------------------
// Seed picker

TEST_F(GrowPopupTest, TheSeedListHoldsUnlockedSeedsWithStocksAndCheckMarks) {
  for (int id : {2, 3, 4, 12, 20}) UserData::SetFlag(key::kOpenSeed(id), true);
  UserData::SetInt(key::kSeedCount(1), 7);
  UserData::SetInt(key::kSeedCount(4), -3);
  UserData::SetInt(key::kSeedCount(12), 5);
  // The key takes the seed first and then the animal: this marks seed 4 as raised by animal 3.
  UserData::SetFlag(key::kShowCheck(4, 3), true);
  UserData::SetFlag(key::kShowCheck(2, 3), true);
  UserData::SetFlag(key::kShowCheck(12, 1), true);

  Open(popup::kSelectSeed);
  // Row names count positions, while the pictures carry the seeds' ids: row Seed5 holds seed 12
  // and row Seed6 holds seed 20. The paths below go by row, so "Seed5/CountText" reads the stock
  // of seed 12.
  EXPECT_THAT(Rows(), ElementsAre("Seed1", "Seed2", "Seed3", "Seed4", "Seed5", "Seed6"));
  EXPECT_THAT(RowPictures("SeedImage"),
              ElementsAre("Seed1", "Seed2", "Seed3", "Seed4", "Seed12", "Seed20"));
  EXPECT_EQ(Text("Seed1/CountText"), "∞") << "seed 1 never runs out";
  EXPECT_EQ(Text("Seed4/CountText"), "0") << "a damaged count shows none";
  EXPECT_EQ(Text("Seed5/CountText"), "5");
  EXPECT_FALSE(Shown("Seed4/Check")) << "no animal chosen: no marks";
  EXPECT_FALSE(Shown("EmptyText"));

  // Animal 3 chosen: its seeds in its order (1, 2, 3, 4, 12, 20), unlocked ones, marks from 3 on.
  UserData::useAnimalNumber = 3;
  UserData::SetFlag(key::kOpenSeed(20), false);
  // The picker draws on what grow start prepared for the chosen animal, so grow start is opened
  // first.
  Open(popup::kGrowStart);
  Open(popup::kSelectSeed);
  EXPECT_THAT(RowPictures("SeedImage"), ElementsAre("Seed1", "Seed2", "Seed3", "Seed4", "Seed12"));
  // Seed 2 has its flag for animal 3 set, yet shows no mark, because marks begin at seed 3. Row
  // Seed5 stays bare for another reason: it holds seed 12, whose flag is for animal 1 and not for
  // the chosen animal 3.
  EXPECT_FALSE(Shown("Seed2/Check"));
  EXPECT_TRUE(Shown("Seed4/Check"));
  EXPECT_FALSE(Shown("Seed5/Check"));
}

TEST_F(GrowPopupTest, ATapRingsOneRowAtATimeAndOnlySeedsInStock) {
  for (int id : {2, 3}) UserData::SetFlag(key::kOpenSeed(id), true);
  UserData::SetInt(key::kSeedCount(2), 0);
  UserData::SetInt(key::kSeedCount(3), 1);
  Open(popup::kSelectSeed);
  EXPECT_EQ(Colour("ButtonOkText"), "#ffffff80");
  Tap("ButtonOk");
  EXPECT_EQ(Popup(), popup::kSelectSeed) << "OK waits for a choice";

  Tap("Seed2");
  EXPECT_EQ(UserData::useSeedNumber, 0) << "none in stock";
  // No sounds were taken since the opening, so this covers the earlier tap on OK as well as the
  // tap on the seed that is out of stock.
  EXPECT_FALSE(TapSounded());
  Tap("Seed3");
  // Choosing a second row has to take the ring and the lighter base from the first, since
  // useSeedNumber holds a single choice.
  Tap("Seed1");
  EXPECT_EQ(UserData::useSeedNumber, 1);
  EXPECT_TRUE(Shown("Seed1/Ring"));
  EXPECT_FALSE(Shown("Seed3/Ring"));
  EXPECT_EQ(Colour("Seed1/BaseImage"), "#818181ff");
  EXPECT_EQ(Colour("Seed3/BaseImage"), "#535382ff");
  EXPECT_EQ(Colour("ButtonOk"), "#4292a1ff");
  EXPECT_EQ(Colour("ButtonOkText"), "#ffffffff");
  Tap("ButtonOk");
  EXPECT_EQ(Popup(), popup::kGrowStart);
  EXPECT_EQ(Sprite("SeedImage"), "Seed1");

  // With seed 1 chosen and no animal, this tap already clears the choice and opens the picker.
  // Seed 3 is then chosen, so that x has something to forget.
  Tap("ListSeed");
  Tap("Seed3");
  Tap("ButtonBatsu");
  EXPECT_EQ(Popup(), popup::kGrowStart);
  EXPECT_EQ(UserData::useSeedNumber, 0) << "x forgets the choice";
}

TEST_F(GrowPopupTest, BeforeTheTutorialsEndPickerTapsDoNothing) {
  UserData::SetFlag(key::kTutorialEnd, false);
  for (const char* picker : {popup::kSelectSeed, popup::kSelectAnimal}) {
    SCOPED_TRACE(picker);
    Open(picker);
    // Comparing through std::string compares the text; two const char pointers would compare
    // addresses. The row, OK and x are tapped in turn, and a single live one would show as a
    // changed choice, another popup or a sound.
    Tap(std::string(picker) == popup::kSelectSeed ? "Seed1" : "Animal1");
    Tap("ButtonOk");
    Tap("ButtonBatsu");
    EXPECT_EQ(Popup(), picker);
    EXPECT_EQ(UserData::useSeedNumber + UserData::useAnimalNumber, 0);
    EXPECT_FALSE(TapSounded());
  }
}

// ---------------------------------------------------------------------------------------------
// Animal picker

TEST_F(GrowPopupTest, TheAnimalListLeavesOutLockedAndBusyAnimals) {
  struct Case {
    // busyOnOther is the animal at work at the place that is not selected, or 0 for none. In the
    // second case place 1 is selected and animal 2 works at place 2, so the list goes 1, 3, 5, 10.
    int seed, place, busyOnOther;
    std::vector<std::string> animals;
  } cases[] = {
      {0, 1, 0, {"Animal1", "Animal2", "Animal3", "Animal5", "Animal10"}},
      {0, 1, 2, {"Animal1", "Animal3", "Animal5", "Animal10"}},
      {0, 2, 5, {"Animal1", "Animal2", "Animal3", "Animal10"}},
      // Seed 3 is raised by 1, 2, 3 and 10; animal 4 is locked anyway.
      {3, 1, 3, {"Animal1", "Animal2", "Animal10"}},
      {4, 2, 0, {"Animal2", "Animal3", "Animal5"}},
  };
  for (int id : {2, 3, 5, 10}) UserData::SetFlag(key::kOpenAnimal(id), true);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "seed " << c.seed << " place " << c.place);
    // Both places are written in every case, because the selected place changes between cases and
    // an animal left over from the case before would be missing from the list.
    UserData::SetInt(c.place == 1 ? key::kUseAnimalNumber(2) : key::kUseAnimalNumber(1),
                     c.busyOnOther);
    UserData::SetInt(c.place == 1 ? key::kUseAnimalNumber(1) : key::kUseAnimalNumber(2), 0);
    UserData::selectPlaceNumber = c.place;
    UserData::useSeedNumber = c.seed;
    UserData::useAnimalNumber = 0;
    Open(popup::kGrowStart);
    Open(popup::kSelectAnimal);
    EXPECT_THAT(RowPictures("AnimalImage"), ElementsAreArray(c.animals));
    // The name does not depend on the animal: in the last case the front row is called Animal1 and
    // shows animal 2.
    EXPECT_EQ(Rows().front(), "Animal1") << "rows are numbered by position";
  }
}

TEST_F(GrowPopupTest, AnimalCheckMarksAreForSeedsFromThreeOn) {
  for (int id : {2, 3}) UserData::SetFlag(key::kOpenAnimal(id), true);
  // Seed 2 with animal 1 has its flag set but gets no mark, as seed 2 is below 3. Seed 4 cannot be
  // raised by animal 1, so its list holds animals 2 and 3, and the mark for animal 3 appears on
  // the second row.
  UserData::SetFlag(key::kShowCheck(2, 1), true);
  UserData::SetFlag(key::kShowCheck(4, 3), true);
  struct Case {
    int seed;
    std::vector<bool> marks;
  } cases[] = {{2, {false, false, false}}, {4, {false, true}}, {0, {false, false, false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    UserData::useSeedNumber = c.seed;
    Open(popup::kGrowStart);
    Open(popup::kSelectAnimal);
    std::vector<bool> marks;
    // Rows are numbered from 1, and the count comes from the list itself, so a missing or extra
    // row also makes the comparison fail.
    for (size_t n = 1; n <= Rows().size(); ++n)
      marks.push_back(Shown("Animal" + std::to_string(n) + "/Check"));
    EXPECT_EQ(marks, c.marks);
  }
}

TEST_F(GrowPopupTest, WithOnlyTheBusyAnimalUnlockedTheListIsEmptyAndOnlyXLeadsBack) {
  // Animal 1 is the only one unlocked, and here it is at work at place 2 while place 1 is
  // selected.
  UserData::SetInt(key::kUseAnimalNumber(2), 1);
  Open(popup::kSelectAnimal);
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(Shown("EmptyText"));
  Tap("ButtonOk");
  EXPECT_EQ(Popup(), popup::kSelectAnimal);
  Tap("ButtonBatsu");
  EXPECT_EQ(Popup(), popup::kGrowStart);
}

// ---------------------------------------------------------------------------------------------
// Fertilizer picker

TEST_F(GrowPopupTest, FertilizerIsChosenOnlyWhenThereIsSome) {
  struct Case {
    int stock;
    const char* tap;
    // before and after are the choice, 0 or 1, and shows is the stock as the popup prints it.
    // Asking for fertilizer with none in stock still leads back to grow start, but the choice
    // stays 0. A stock of -5 is shown as 0 and treated as none, and x keeps the choice made
    // earlier.
    int before, after;
    const char* shows;
  } cases[] = {
      {2, "UseFertilizer", 0, 1, "2"},  {0, "UseFertilizer", 0, 0, "0"},
      {-5, "UseFertilizer", 0, 0, "0"}, {2, "NoUseFertilizer", 1, 0, "2"},
      {2, "ButtonBatsu", 1, 1, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.tap << " with " << c.stock);
    UserData::SetInt(key::kFertilizerCount, c.stock);
    UserData::useFertilizerNumber = c.before;
    Open(popup::kSelectFertilizer);
    EXPECT_EQ(Text("FertilizerCountText"), c.shows);
    Tap(c.tap);
    EXPECT_EQ(Popup(), popup::kGrowStart);
    EXPECT_EQ(UserData::useFertilizerNumber, c.after);
    // Even a stock of -5 is left as it is in the save. Spending, and bringing such a count back to
    // 0, is left to the Start button.
    EXPECT_EQ(UserData::GetInt(key::kFertilizerCount), c.stock) << "nothing is spent here";
  }
}

// ---------------------------------------------------------------------------------------------
// Item picker

TEST_F(GrowPopupTest, TheItemPickerOffersOwnedMapsOrTheirFoods) {
  for (int id : {2, 3, 8, 9, 14}) UserData::SetFlag(key::kOpenItem(id), true);
  UserData::itemType = "stage";
  Open(popup::kSelectItem);
  EXPECT_EQ(Text("TitleText"), "行き先を選ぶ");
  // Five items are owned, but only 2 and 3 are maps, so only they are offered as destinations.
  EXPECT_THAT(Rows(), ElementsAre("Item1", "Item2"));
  EXPECT_THAT(RowPictures("ItemImage"), ElementsAre("Item2", "Item3"));
  // The second row, which holds item 3, so the destination becomes 3 and not 2.
  Tap("Item2");
  EXPECT_EQ(UserData::stageNumber, 3);
  EXPECT_EQ(Text("DescriptionText"),
            "森への道がかかれた地図。ネコが森へ冒険に行けるようになる。迷子に注意。");
  EXPECT_EQ(Colour("ButtonOk"), "#4292a1ff");

  // Map 2's foods are 8 and 14; both owned.
  UserData::itemType = "option";
  // In "option" mode the rows come from this shared list, filled by hand here. Item 9 is owned but
  // not in the list, so it gets no row.
  UserData::itemList.clear();
  for (int id : {8, 14}) {
    ItemSettingBase food;
    food.id = id;
    food.name = "food";
    UserData::itemList.push_back(food);
  }
  UserData::optionNumber = 8;
  Open(popup::kSelectItem);
  EXPECT_EQ(Text("TitleText"), "持っていくアイテムを選ぶ");
  EXPECT_THAT(Rows(), ElementsAre("NoItem", "Item1", "Item2"));
  EXPECT_EQ(Text("NoItem/NameText"), "使用しない");
  EXPECT_EQ(Colour("NoItem/ItemImage"), "#00000000");
  // Item1 is tapped first, so that the choice of nothing has a real one to replace, and the
  // colours below show that the highlight moved.
  Tap("Item1");
  Tap("NoItem");
  EXPECT_EQ(UserData::optionNumber, 0);
  EXPECT_EQ(Text("DescriptionText"), "");
  EXPECT_EQ(Colour("NoItem/BaseImage"), "#818181ff");
  EXPECT_EQ(Colour("Item1/BaseImage"), "#535382ff");
  // OK is live although optionNumber is 0: going without an item is a choice of its own here,
  // whereas in the seed picker 0 means that nothing is chosen yet.
  EXPECT_EQ(Colour("ButtonOkText"), "#ffffffff");
  UserData::optionNumber = 14;
  Tap("ButtonBatsu");
  EXPECT_EQ(UserData::optionNumber, 0);
  EXPECT_EQ(UserData::stageNumber, 3) << "x in option mode keeps the destination";
}

TEST_F(GrowPopupTest, WithNoMapTheDestinationListIsEmpty) {
  UserData::itemType = "stage";
  Open(popup::kSelectItem);
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(Shown("EmptyText"));
}

// ---------------------------------------------------------------------------------------------
// Harvest

TEST_F(GrowPopupTest, HarvestClearsTheGrowthsFlagsAndAsksTheGardenOnce) {
  // Seed 4 raised by animal 5, grown.
  UserData::SetInt(key::kUseSeedNumber(2), 4);
  // Plant 9 is what seed 4 and animal 5 give, so the keys written here agree with each other.
  UserData::SetInt(key::kUseAnimalNumber(2), 5);
  UserData::SetInt(key::kPlantStep(2), 4);
  UserData::SetInt(key::kGrowPlantNumber(2), 9);
  for (const key::Key& flag :
       {key::kGrowCultivating(2), key::kGrowFinish(2), key::kUpdateGrowFinish(2),
        key::kUseCoinGrow(2), key::kShowAdGrow(2)})
    UserData::SetFlag(flag, true);
  UserData::SetInt(key::kShortTime(2), 720);
  // Both marks are set although only place 2 is harvested, to show that the harvest clears the two
  // together.
  UserData::showAdGrow1 = UserData::showAdGrow2 = true;
  UserData::selectPlaceNumber = 2;
  Open(popup::kHarvest);
  EXPECT_EQ(Sprite("PlantImage"), "D_Plant4_9");
  EXPECT_TRUE(Shown("New")) << "a plant not yet in the collection";

  // Pressed directly, so that what it writes is seen before the garden's tick takes it.
  PopupBase* harvest = Part("ButtonHarvest").GetComponentInParent<PopupBase>();
  // Calling the handler by name through the base class lets the test do without the harvest
  // popup's own type.
  harvest->InvokeHandler("OnClickButtonHarvest", "");
  const auto sounds = devices_.audio.TakeCalls();
  EXPECT_THAT(sounds, ::testing::Contains(::testing::HasSubstr("SE/harvest")));
  // This flag is the request to the garden: the popup sets it and the garden clears it once it has
  // acted.
  EXPECT_TRUE(UserData::GetFlag(key::kHearvest(2)));
  for (const key::Key& flag :
       {key::kGrowCultivating(2), key::kGrowFinish(2), key::kUpdateGrowFinish(2),
        key::kUseCoinGrow(2), key::kShowAdGrow(2)})
    EXPECT_FALSE(UserData::GetFlag(flag)) << flag;
  EXPECT_EQ(UserData::GetInt(key::kShortTime(2)), 0);
  EXPECT_FALSE(UserData::showAdGrow1) << "both places' video marks";
  EXPECT_FALSE(UserData::showAdGrow2);
  // The garden takes the request on this frame (here by hand: the place as its harvest leaves
  // it); a second tap before the popup is gone must not make another.
  UserData::SetFlag(key::kHearvest(2), false);
  for (const key::Key& name : {key::kGrowPlantNumber(2), key::kUseSeedNumber(2),
                               key::kUseAnimalNumber(2), key::kPlantStep(2)})
    UserData::SetInt(name, 0);
  harvest->InvokeHandler("OnClickButtonHarvest", "");
  EXPECT_FALSE(UserData::GetFlag(key::kHearvest(2)));
  Frames(1);
  EXPECT_EQ(Popup(), "none");
  // A harvest holds the garden as x does: the flag is still set a frame after the popup has gone
  // and is cleared within the next 30.
  EXPECT_TRUE(UserData::showPopup);
  Frames(30);
  EXPECT_FALSE(UserData::showPopup);
}

TEST_F(GrowPopupTest, HarvestShowsTheGrownPictureWherePlant15StandsApart) {
  struct Case {
    int plant;
    bool known;
    engine::Vec2 position;
    int animal;  // with seed 6
  } cases[] = {{15, false, {20, 150}, 4}, {16, true, {0, 124}, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plant);
    // Grown, as the garden shows a place whose Harvest is tapped.
    UserData::SetInt(key::kUseSeedNumber(1), 6);
    // With seed 6, animal 4 gives plant 15 and animal 5 gives plant 16, so the plant number
    // matches the pair that raised it.
    UserData::SetInt(key::kUseAnimalNumber(1), c.animal);
    UserData::SetInt(key::kPlantStep(1), 4);
    UserData::SetFlag(key::kGrowCultivating(1), true);
    UserData::SetFlag(key::kGrowFinish(1), true);
    UserData::SetInt(key::kGrowPlantNumber(1), c.plant);
    UserData::SetFlag(key::kOpenPlant(c.plant), c.known);
    // In the second case the first popup is still open and is replaced; the lookups below read the
    // newest one.
    Open(popup::kHarvest);
    EXPECT_EQ(Sprite("PlantImage"), "D_Plant4_" + std::to_string(c.plant));
    // Plant 15 has a position of its own, 20 to the right of plant 16 and 26 higher.
    EXPECT_EQ(Part("Plant").transform().AnchoredPosition(), c.position);
    EXPECT_EQ(Shown("New"), !c.known);
  }
  // x leaves the plant waiting for its harvest.
  Tap("ButtonBatsu");
  EXPECT_EQ(Popup(), "none");
  EXPECT_TRUE(UserData::GetFlag(key::kGrowFinish(1)));
  EXPECT_FALSE(UserData::GetFlag(key::kHearvest(1)));
}

}  // namespace
}  // namespace mirumoa
