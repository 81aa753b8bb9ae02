// The detail popups against the content records: every entry of every table, the plant's seed
// and animal, the close, and an id no table holds.
#include <functional>
#include <tuple>

#include "collection/collection_test_support.h"
#include "content/animal_setting.h"
#include "content/item_setting.h"
#include "content/plant_setting.h"
#include "content/seed_setting.h"
#include "tests/support/logged_errors.h"
#include "ui/popup_controller.h"
#include "ui/popup_names.h"

namespace mirumoa {
namespace {

class DetailPopupTest : public testing::CollectionTest {
 protected:
  // Opens a detail popup the way a list row does and lets it set itself up; a player sees it
  // for a moment before tapping it (a new popup ignores taps at first).
  void Show(const char* popupName, int id) {
    // The id goes in before the popup opens, because the page reads it while setting itself up.
    UserData::selectDetailNumber = id;
    Get("Popup").GetComponent<PopupController>()->OpenPopup(popupName);
    Frames(12);
  }
  template <typename Setting>
  const Setting& Table(const char* name) const {
    return *Get(name).GetComponent<Setting>();
  }
};

using Records = std::vector<std::tuple<int, std::string, std::string>>;

// Every record of a table as (id, name, description).
template <typename Setting, typename Table>
Records AllOf(const engine::World& world, const char* holder, Table (Setting::*table)() const) {
  // The texts are copied into tuples, which gives the four differently typed tables one common
  // form to loop over.
  Records records;
  for (auto& [id, r] : (world.Find(holder)->GetComponent<Setting>()->*table)())
    records.emplace_back(id, r.name, r.description);
  return records;
}

// Walks whole tables instead of samples, so a record whose picture is missing from the atlas fails
// here too. The expected texts come from the same tables the popups read; what is tested is the
// page, not the wording.
TEST_F(DetailPopupTest, EachPageShowsItsRecordsPictureNameAndDescription) {
  struct Kind {
    const char* scene;
    const char* popup;
    const char* image;
    const char* sprite;  // the picture's name without the id
    // Each lambda names a different setting type, and `std::function` hides that difference so
    // that the kinds fit in one array.
    std::function<Records(const engine::World&)> records;
  };
  const Kind kinds[] = {
      {"ListSeedScene", popup::kDetailSeed, "SeedImage", "Seed",
       [](auto& w) { return AllOf(w, "SeedSetting", &SeedSetting::seedSettingData); }},
      {"ListItemScene", popup::kDetailItem, "ItemImage", "Item",
       [](auto& w) { return AllOf(w, "ItemSetting", &ItemSetting::itemSettingDeta); }},
      {"ListAnimalScene", popup::kDetailAnimal, "AnimalImage", "Animal",
       [](auto& w) { return AllOf(w, "AnimalSetting", &AnimalSetting::animalSettingDeta); }},
      {"ListPlantScene", popup::kDetailPlant, "PlantImage", "D_Plant4_",
       [](auto& w) { return AllOf(w, "PlantSetting", &PlantSetting::plantSettingData); }},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.popup);
    Open(k.scene);
    const Records records = k.records(world_);
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(records.empty());
    for (auto& [id, name, description] : records) {
      // The pages of a kind are opened back to back without closing, so this also covers one page
      // taking the place of another.
      Show(k.popup, id);
      const std::string popupName = std::string(k.popup) + "(Clone)";
      ASSERT_EQ(OpenPopup(), popupName) << id;
      EXPECT_EQ(Text(popupName + "/NameText"), name) << id;
      EXPECT_EQ(Text(popupName + "/DescriptionText"), description) << id;
      // For seed 3 the expected picture is "Seed3"; for plant 3 it is "D_Plant4_3".
      EXPECT_EQ(Picture(popupName + "/" + k.image), k.sprite + std::to_string(id));
      const engine::SpritePtr& sprite =
          Get(popupName + "/" + k.image).GetComponent<engine::Image>()->GetSprite();
      EXPECT_EQ(Get(popupName + "/" + k.image).transform().SizeDelta(), sprite->NativeSize())
          << "at its own size";
    }
  }
  // `SetUp` took the lines of the start, so whatever is found here was logged by the four scenes
  // or their pages.
  EXPECT_EQ(engine::TakeLogLines(), std::vector<std::string>{}) << "every picture was there";
}

TEST_F(DetailPopupTest, APlantShowsItsSeedAndItsAnimalOrThatAnyAnimalRaisesIt) {
  Open("ListPlantScene");
  const PlantSetting& plants = Table<PlantSetting>("PlantSetting");
  const std::string page = std::string(popup::kDetailPlant) + "(Clone)";
  // Plants 1 and 2 cover the any-animal block; 3, 15 and 74 cover plants with an animal of their
  // own.
  for (int id : {1, 2, 3, 15, 74}) {
    SCOPED_TRACE(id);
    const PlantSettingBase plant = plants.GetPlantData(id);
    Show(popup::kDetailPlant, id);
    EXPECT_EQ(Picture(page + "/SeedImage"), "Seed" + std::to_string(plant.seedId));
    const bool any = plant.animalId == 0;
    // The expectation comes from the id, not from the record, so this line pins the content table
    // itself. The checks after it pin the page to that record.
    EXPECT_EQ(any, id <= 2) << "the first two seeds grow the same plant under every animal";
    EXPECT_EQ(Shown(page + "/AnimalAll"), any);
    EXPECT_EQ(Shown(page + "/Animal"), !any);
    if (!any) {
      EXPECT_EQ(Picture(page + "/AnimalImage"), "Animal" + std::to_string(plant.animalId));
    }
  }
  // Plant 14 supplies the usual position. Plant 15 is `PlantList::kShiftedPlant`, the one whose
  // block the list moves to (10, -30, 0).
  Show(popup::kDetailPlant, 14);
  const engine::Vec3 usual = Get(page + "/Plant").transform().LocalPosition();
  Show(popup::kDetailPlant, 15);
  EXPECT_EQ(Get(page + "/Plant").transform().LocalPosition(), usual)
      << "the page does not shift the fifteenth plant";
}

TEST_F(DetailPopupTest, ClosingHandsTheScreenBackAtOnce) {
  Open("ListSeedScene");
  Show(popup::kDetailSeed, 3);
  // Without this check, the later expectation that no popup is shown would also pass for a popup
  // that never opened.
  ASSERT_TRUE(UserData::showPopup);
  // Drops the sounds made so far, so that the count of one belongs to the close button.
  devices_.audio.TakeCalls();
  Tap(std::string(popup::kDetailSeed) + "(Clone)/ButtonBatsu");
  EXPECT_EQ(TapSounds(), 1);
  EXPECT_FALSE(UserData::showPopup) << "no half-second wait";
  EXPECT_EQ(UserData::selectDetailNumber, 0);
  EXPECT_EQ(OpenPopup(), "none");
}

TEST_F(DetailPopupTest, AnIdNoTableHoldsOpensNothingAndSaysSoOnce) {
  ExpectLoggedError("to show");
  const std::pair<const char*, const char*> cases[] = {{"ListSeedScene", popup::kDetailSeed},
                                                       {"ListItemScene", popup::kDetailItem},
                                                       {"ListPlantScene", popup::kDetailPlant},
                                                       {"ListAnimalScene", popup::kDetailAnimal}};
  for (auto [scene, popupName] : cases) {
    // Zero is the value left after a close, -4 lies below the ids, 75 comes right after plant 74,
    // which another test opens, and 1000000 is far outside.
    for (int id : {0, -4, 75, 1000000}) {
      SCOPED_TRACE(std::string(popupName) + " " + std::to_string(id));
      Open(scene);
      // Lines logged while the scene loaded must not count towards the single one expected below.
      engine::TakeLogLines();
      Show(popupName, id);
      EXPECT_EQ(OpenPopup(), "none");
      EXPECT_FALSE(UserData::showPopup);
      EXPECT_EQ(UserData::selectDetailNumber, 0);
      std::vector<std::string> lines = engine::TakeLogLines();
      // `Show` runs twelve frames, so a popup that stayed and logged again would give more than
      // one line.
      ASSERT_EQ(lines.size(), 1u);
      // The shared number is already 0 here, yet the line must name the id that was asked for.
      EXPECT_NE(lines[0].find("no entry " + std::to_string(id)), std::string::npos) << lines[0];
    }
  }
}

}  // namespace
}  // namespace mirumoa
