// The four collection lists as a player meets them: what each row shows for the save it finds,
// which items are listed, what a tap does, and where the tabs and close buttons lead.
#include <climits>

#include "collection/collection_screens.h"
#include "collection/collection_test_support.h"
#include "collection/list_rows.h"
#include "ui/black_out_controller.h"

namespace mirumoa {
namespace {

using testing::CollectionTest;

// Checks the list scenes from outside: each test writes a save into UserData, opens a scene, then
// reads rows by object path, such as "Seed3/NameText", through the helpers of CollectionTest. The
// save has to be written before Open for the rows to show it. Later steps tap rows or buttons and
// look at the popup, the active scene, the save and the recorded sounds and events. Those
// recordings build up, so a test empties them before a step whose sounds or events it counts.
class ListTest : public CollectionTest {};

TEST_F(ListTest, EachRowShowsWhatTheSaveSaysOfItsEntry) {
  struct Case {
    const char* scene;
    const char* row;
    // Written with SetInt even for flags, so a case can store a value such as 2 that SetFlag could
    // not.
    std::vector<std::pair<key::Key, int>> save;
    bool found;
    const char* name;   // "?" for an entry not found yet
    const char* count;  // seeds only; nullptr: no count shown
    bool isNew;
    const char* picture;  // of the entry's picture block, when found
  };
  // The open flag alone decides whether an entry is found, and it must be exactly 1: Seed7 has a
  // detail flag and a count but stays "?", and so does Seed8 with a flag of 2. The detail flag
  // only takes the new mark away. Seed1 shows "∞" although 3 is stored, a missing count shows 0,
  // and -7 shows 0 too.
  const Case cases[] = {
      {"ListSeedScene",
       "Seed1",
       {{key::kOpenSeed(1), 1}, {key::kSeedCount(1), 3}},
       true,
       "無限のタネ",
       "∞",
       true,
       "Seed1"},
      {"ListSeedScene",
       "Seed3",
       {{key::kOpenSeed(3), 1}, {key::kSeedCount(3), 5}, {key::kOpenDetailSeed(3), 1}},
       true,
       "ぷくぷく",
       "5",
       false,
       "Seed3"},
      {"ListSeedScene", "Seed4", {{key::kOpenSeed(4), 1}}, true, "とんがり", "0", true, "Seed4"},
      {"ListSeedScene",
       "Seed5",
       {{key::kOpenSeed(5), 1}, {key::kSeedCount(5), -7}},
       true,
       "ふよふよ",
       "0",
       true,
       "Seed5"},
      {"ListSeedScene",
       "Seed6",
       {{key::kOpenSeed(6), 1}, {key::kSeedCount(6), INT_MAX}},
       true,
       "さんかく",
       "2147483647",
       true,
       "Seed6"},
      {"ListSeedScene",
       "Seed7",
       {{key::kOpenDetailSeed(7), 1}, {key::kSeedCount(7), 4}},
       false,
       "?",
       nullptr,
       false,
       nullptr},
      {"ListSeedScene", "Seed8", {{key::kOpenSeed(8), 2}}, false, "?", nullptr, false, nullptr},
      {"ListPlantScene",
       "Plant3",
       {{key::kOpenPlant(3), 1}},
       true,
       "3",
       nullptr,
       true,
       "D_Plant4_3"},
      {"ListPlantScene",
       "Plant74",
       {{key::kOpenPlant(74), 1}, {key::kOpenDetailPlant(74), 1}},
       true,
       "74",
       nullptr,
       false,
       "D_Plant4_74"},
      {"ListPlantScene", "Plant4", {}, false, "?", nullptr, false, nullptr},
      {"ListAnimalScene",
       "Animal5",
       {{key::kOpenAnimal(5), 1}},
       true,
       "フラミンゴ",
       nullptr,
       true,
       "Animal5"},
      {"ListAnimalScene", "Animal18", {}, false, "?", nullptr, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // Without the reset, flags of earlier cases would stay set and each case would no longer stand
    // for its own save alone.
    UserData::Reset();
    for (const auto& [name, value] : c.save) UserData::SetInt(name, value);
    Open(c.scene);
    const std::string row = c.row;
    // Cuts the row name at its first digit, "Seed3" to "Seed", because the picture block and its
    // image are named after the kind: "Seed3/Seed" and "Seed3/SeedImage".
    const std::string kind = row.substr(0, row.find_first_of("0123456789"));
    EXPECT_EQ(Text(row + "/NameText"), c.name);
    EXPECT_EQ(Shown(row + "/" + kind), c.found);
    EXPECT_EQ(Shown(row + "/New"), c.isNew);
    if (c.found) {
      EXPECT_EQ(Picture(row + "/" + kind + "Image"), c.picture);
      EXPECT_EQ(Picture(row + "/BaseImage"), "RowFrame");
    } else {
      EXPECT_EQ(Picture(row + "/BaseImage"), "frame_off");
    }
    if (kind == "Seed") {
      // A seed not found yet has a nullptr count, so its count block must be hidden, not merely
      // show 0.
      EXPECT_EQ(Shown(row + "/Count"), c.count != nullptr);
      if (c.count) {
        EXPECT_EQ(Text(row + "/CountText"), c.count);
      }
    }
  }
}

TEST_F(ListTest, EveryEntryIsListedInTableOrderAndItemsOnlyOnceOwnedButNeverTheGrowPlace) {
  // Item 20 is the only one owned, and the list must still count as empty and show its text.
  UserData::SetFlag(key::kOpenItem(20), true);
  Open("ListItemScene");
  EXPECT_TRUE(Get("List/Viewport/Content").Children().empty());
  EXPECT_TRUE(Shown("EmptyText")) << "an empty list says why";

  // Item 20 stays owned from above, so the row names below also prove that it is skipped between 2
  // and 21 when other items are listed.
  for (int id : {1, 2, 21}) UserData::SetFlag(key::kOpenItem(id), true);
  UserData::SetInt(key::kFertilizerCount, -2);
  Open("ListItemScene");
  std::vector<std::string> rows;
  for (const auto& row : Get("List/Viewport/Content").Children()) rows.push_back(row->Name());
  EXPECT_EQ(rows, (std::vector<std::string>{"Item1", "Item2", "Item21"}));
  EXPECT_FALSE(Shown("EmptyText"));
  EXPECT_EQ(Text("Item1/NameText"), "肥料");
  EXPECT_TRUE(Shown("Item1/Count")) << "fertilizer shows how much is left";
  EXPECT_EQ(Text("Item1/CountText"), "0") << "a damaged negative count shows 0";
  EXPECT_FALSE(Shown("Item2/Count"));
  EXPECT_EQ(Picture("Item21/ItemImage"), "Item21");

  struct List {
    const char* scene;
    size_t rows;
    const char *first, *last;
  };
  // This test sets no seed, plant or animal flag, so these full counts show that unfound entries
  // get rows too, unlike items.
  const List lists[] = {{"ListSeedScene", 20, "Seed1", "Seed20"},
                        {"ListPlantScene", 74, "Plant1", "Plant74"},
                        {"ListAnimalScene", 18, "Animal1", "Animal18"}};
  for (const List& l : lists) {
    Open(l.scene);
    const auto& children = Get("List/Viewport/Content").Children();
    // Stops the test on a wrong count, since front() and back() below must not be called on an
    // empty list.
    ASSERT_EQ(children.size(), l.rows) << l.scene;
    EXPECT_EQ(children.front()->Name(), l.first);
    EXPECT_EQ(children.back()->Name(), l.last);
  }
}

TEST_F(ListTest, AFoundEntryOpensItsDetailOnceMarkedSeenAndAnUnfoundOneDoesNothing) {
  UserData::SetFlag(key::kOpenAnimal(2), true);
  Open("ListAnimalScene");
  ASSERT_TRUE(Shown("Animal2/New"));

  Tap("Animal3");  // not found
  EXPECT_EQ(OpenPopup(), "none");
  EXPECT_EQ(TapSounds(), 0);
  // The tap must leave the save alone as well; a detail flag set here would make the entry lose
  // its new mark as soon as it was found.
  EXPECT_FALSE(UserData::GetFlag(key::kOpenDetailAnimal(3)));

  Tap("Animal2");
  EXPECT_EQ(OpenPopup(), "Popup_DetailAnimal(Clone)");
  EXPECT_EQ(UserData::selectDetailNumber, 2);
  EXPECT_TRUE(UserData::GetFlag(key::kOpenDetailAnimal(2)));
  EXPECT_FALSE(Shown("Animal2/New")) << "the mark goes at once";
  EXPECT_EQ(TapSounds(), 1);

  Frames(12);  // a new popup ignores taps for a moment
  Tap("ButtonBatsu");
  EXPECT_EQ(OpenPopup(), "none");
  // Drops the sounds recorded so far, the close button's included, so that the count below belongs
  // to the second tap on the row.
  devices_.audio.TakeCalls();
  Frames(30);  // and the list behind it for a moment after it goes
  Tap("Animal2");
  EXPECT_EQ(OpenPopup(), "Popup_DetailAnimal(Clone)");
  EXPECT_EQ(TapSounds(), 1);
  EXPECT_FALSE(Shown("Animal2/New")) << "and never comes back";
}

TEST_F(ListTest, TheFifteenthPlantSitsLowerInTheListOnly) {
  UserData::SetFlag(key::kOpenPlant(14), true);
  UserData::SetFlag(key::kOpenPlant(15), true);
  Open("ListPlantScene");
  const engine::Vec3 shifted = Get("Plant15/Plant").transform().LocalPosition();
  EXPECT_EQ(shifted, (engine::Vec3{10, -30, 0}));
  EXPECT_NE(Get("Plant14/Plant").transform().LocalPosition(), shifted);
  // Plant 14 is found and plant 16 is not, so equal places show that the shift depends on the id
  // and not on the save.
  EXPECT_EQ(Get("Plant14/Plant").transform().LocalPosition(),
            Get("Plant16/Plant").transform().LocalPosition())
      << "found or not, the others keep the template's place";
}

TEST_F(ListTest, TabsAndCloseButtonsLeadWhereTheyShouldWithAnEventAndNoBanners) {
  struct Case {
    const char* scene;
    const char* event;
    const char* button;
    const char* target;
  };
  const Case cases[] = {
      {"ListSeedScene", "ListSeed", "ButtonListItem", "ListItemScene"},
      {"ListSeedScene", "ListSeed", "ButtonBatsu", "GameScene"},
      {"ListItemScene", "ListItem", "ButtonListSeed", "ListSeedScene"},
      {"ListItemScene", "ListItem", "ButtonBatsu", "GameScene"},
      {"ListPlantScene", "ListPlant", "ButtonListAnimal", "ListAnimalScene"},
      {"ListPlantScene", "ListPlant", "ButtonBatsu", "GameScene"},
      {"ListAnimalScene", "ListAnimal", "ButtonListPlant", "ListPlantScene"},
      {"ListAnimalScene", "ListAnimal", "ButtonBack", "GameScene"},
      {"DictionaryScene", "Dictionary", "ButtonBack", "MenuScene"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.button);
    // Every banner up, as a screen before might have left them.
    AdController* ads = world_.Find("AdController")->GetComponent<AdController>();
    ads->ShowBottomBanner();
    ads->ShowRectangleBanner();
    ads->ShowCompanyBanner();
    Frames(2);
    // Drops events from the scene before, so the exact comparison below sees just the one event
    // sent by opening this scene.
    analytics_.events.clear();
    world_.LoadScene(c.scene);
    Frames(3);
    EXPECT_EQ(analytics_.events, std::vector<std::string>{c.event});
    const bool dictionary = std::string(c.scene) == "DictionaryScene";
    const engine::HouseAds::Showing shown = devices_.ads.OnScreen();
    EXPECT_FALSE(shown.bottom);
    EXPECT_FALSE(shown.company);
    // The dictionary is the one scene here that keeps the rectangle banner; the four lists must
    // hide all three.
    EXPECT_EQ(shown.rectangle, dictionary);
    devices_.audio.TakeCalls();
    analytics_.events.clear();
    Tap(c.button);
    EXPECT_EQ(TapSounds(), 1);
    // The tap only starts the black-out; the target scene is checked after the 40 frames that
    // follow.
    EXPECT_TRUE(BlackOutController::isBlackOuting);
    Frames(40);
    EXPECT_EQ(world_.ActiveScene(), c.target);
    Frames(30);
  }
}

TEST_F(ListTest, ARowTemplateWithoutAPartFailsWhenMadeAndNamesThePart) {
  for (const char* row : {"SeedList", "ItemList", "PlantList", "AnimalList"}) {
    // Made without a parent, straight from the prefab, so a shipped template that lacks a part
    // fails here with the loader's message.
    engine::Loader::Instance made =
        engine::Loader::Instantiate(world_, std::string("Prefabs/List/") + row, nullptr);
    EXPECT_NE(made.object, nullptr) << made.error;
  }
  // A bare object with no children lacks every part the row needs. The message must name "New", so
  // this check depends on which missing part Validate reports first.
  auto* row = world_.CreateObject("Seed1").AddComponent<SeedList>();
  std::optional<std::string> problem = row->Validate();
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find("no part \"New\""), std::string::npos) << *problem;
}

}  // namespace
}  // namespace mirumoa
