/*
 * Checks ValidateContent from two sides: the game's own tables must yield no message, and tables
 * with a planted fault must yield the message for that fault. Content copies the records out of
 * the tables into plain vectors, a case's breakIt edits them, and Validate builds new tables from
 * the result and returns the messages. The expected texts hold literal ids and counts, so a change
 * to the game's records can call for a change here.
 */
#include "content/content_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "tests/support/logged_errors.h"

namespace mirumoa {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A map is walked in ascending key order, so with ids running from 1 without a gap the record with
// id n lands at index n - 1: erasing seeds.begin() + 6 takes out seed 7.
template <typename Record>
std::vector<Record> RecordsOf(const std::map<int, Record>& records) {
  std::vector<Record> out;
  for (const auto& entry : records) out.push_back(entry.second);
  return out;
}

// The game's records, loose, so a case can break one before the tables are built from them.
struct Content {
  // The temporary table lives until this initializer ends and RecordsOf copies each record out, so
  // no vector refers to a table that is gone.
  std::vector<SeedSettingBase> seeds = RecordsOf(SeedSetting().seedSettingData());
  std::vector<AnimalSettingBase> animals = RecordsOf(AnimalSetting().animalSettingDeta());
  std::vector<ItemSettingBase> items = RecordsOf(ItemSetting().itemSettingDeta());
  std::vector<PlantSettingBase> plants = RecordsOf(PlantSetting().plantSettingData());

  std::vector<std::string> Validate() const {
    return ValidateContent(SeedSetting(seeds), AnimalSetting(animals), ItemSetting(items),
                           PlantSetting(plants));
  }
};

// The picture array is const and may be shared with other copies of the record, so it is copied,
// changed and put back under a new pointer; other holders keep the old pictures. `stage` is an
// unchecked index and must be 0 to 4.
void SetImage(PlantSettingBase& plant, int stage, const std::string& image) {
  auto images = *plant.useImage;
  images[stage] = image;
  plant.useImage = std::make_shared<const std::array<std::string, 5>>(images);
}

TEST(ContentRules, TheGameTablesAreSound) {
  EXPECT_THAT(ValidateContent(), IsEmpty());
}

TEST(ContentRules, EachBrokenRuleIsReportedWithItsRecord) {
  // Comes from the repeated id case: plants[73] takes id 73, so RecordTable keeps the earlier
  // record 73 and logs the second as left out. The validator then finds no plant 74, which is why
  // that case expects "missing".
  ExpectLoggedError("PlantSetting: a second record with id 73 was left out");
  struct Case {
    const char* broken;
    std::function<void(Content&)> breakIt;
    const char* message;
  };
  // Records are at index id - 1.
  const Case cases[] = {
      {"a gap in the ids", [](Content& c) { c.seeds.erase(c.seeds.begin() + 6); },
       "seed 7: missing"},
      {"a repeated id", [](Content& c) { c.plants[73].id = 73; }, "plant 74: missing"},
      {"an id past the end",
       [](Content& c) {
         c.items.push_back({23, "x", "y", 1, "option"});
       },
       "item 23: beyond the ids 1 to 22"},
      {"no description", [](Content& c) { c.animals[4].description.clear(); },
       "animal 5: has no description"},
      {"a seed naming an animal that does not name it",
       [](Content& c) {
         c.seeds[2].animals = MakeIdList({1, 2, 3, 11});
       },
       "seed 3: names animal 11, which does not name it"},
      {"an animal naming a seed that does not name it",
       [](Content& c) {
         c.animals[0].seeds = MakeIdList({1, 2, 3, 4, 5, 12, 16});
       },
       "animal 1: names seed 4, which does not name it"},
      {"seed 1 lacking an animal on both sides",
       [](Content& c) {
         c.seeds[0].animals =
             MakeIdList({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
         // Both ends of the link go, animal 18 from seed 1 and seed 1 from animal 18. Dropping
         // just one would also break the rule that the two name each other.
         c.animals[17].seeds = MakeIdList({2, 9, 10, 16, 20});
       },
       "seed 1: must list every animal but lacks animal 18"},
      {"animals out of order",
       [](Content& c) {
         c.seeds[3].animals = MakeIdList({3, 2, 5, 7});
       },
       "seed 4: animals are not in ascending order"},
      {"an animal that does not exist",
       [](Content& c) {
         c.seeds[4].animals = MakeIdList({1, 4, 8, 14, 19});
       },
       "seed 5: names animal 19, which does not exist"},
      {"a seed with three animals",
       [](Content& c) {
         c.seeds[5].animals = MakeIdList({4, 5, 13});
         // Animal 15 gets a list without seed 6 to match, which leaves the count of three as the
         // fault in seed 6's list.
         c.animals[14].seeds = MakeIdList({1, 2, 8, 9, 18});
       },
       "seed 6: lists 3 animals; every seed from 3 on has four"},
      {"no list at all", [](Content& c) { c.animals[8].seeds = nullptr; },
       "animal 9: has no seeds list"},
      {"an unknown way to find an animal",
       [](Content& c) { c.animals[1].openingCondition = "Shop"; },
       "animal 2: unknown openingCondition \"Shop\""},
      {"a seed's plants out of its animals' order",
       [](Content& c) { std::swap(c.plants[2].animalId, c.plants[3].animalId); },
       "plant 3: must come from seed 3 and animal 1, but has seed 3 and animal 2"},
      {"plant 2 tied to an animal", [](Content& c) { c.plants[1].animalId = 4; },
       "plant 2: must come from seed 2 and animal 0"},
      {"a name that is not the id", [](Content& c) { c.plants[9].name = "ten"; },
       "plant 10: its name must be its id"},
      {"a late plant repeating its growing picture",
       [](Content& c) { SetImage(c.plants[22], 3, "2_7"); },
       "plant 23: useImage 3 \"2_7\" must be a 3_ picture"},
      {"an early plant with two growing pictures",
       [](Content& c) { SetImage(c.plants[9], 3, "3_2"); },
       "plant 10: useImage 3 \"3_2\" must repeat useImage 2"},
      {"a grown picture of another plant", [](Content& c) { SetImage(c.plants[4], 4, "4_6"); },
       "plant 5: useImage 4 \"4_6\" must be 4_ followed by the plant id"},
      {"a malformed growing picture", [](Content& c) { SetImage(c.plants[40], 2, "2_"); },
       "plant 41: useImage 2 \"2_\" must be a 2_ picture"},
      {"a sprout that is not the sprout", [](Content& c) { SetImage(c.plants[0], 1, "1_2"); },
       "plant 1: useImage 1 \"1_2\" must be the sprout 1_1"},
      {"a map with one food", [](Content& c) { c.items[1].optionItem = MakeIdList({8}); },
       "item 2: a map's optionItem names two food items, this one names 1"},
      {"a map naming a non-food",
       [](Content& c) {
         c.items[2].optionItem = MakeIdList({9, 20});
       },
       "item 3: optionItem names item 20, which is not a food item"},
      {"a food in two maps",
       [](Content& c) {
         // Another map already names item 15, so its count rises to 2; the message is filed under
         // the food, not under a map.
         c.items[1].optionItem = MakeIdList({8, 15});
       },
       "item 15: a food belongs to one map, this one to 2"},
      {"food on an item that is no map",
       [](Content& c) {
         c.items[20].optionItem = MakeIdList({8, 9});
       },
       "item 21: only a map names foods in optionItem"},
      {"an unknown item type", [](Content& c) { c.items[21].type = "feather"; },
       "item 22: unknown type \"feather\""},
  };
  for (const Case& testCase : cases) {
    // A new Content for each case keeps one case's damage out of the next.
    Content content;
    testCase.breakIt(content);
    // One fault can bring several messages, so the expected one need only be among them.
    EXPECT_THAT(content.Validate(), Contains(HasSubstr(testCase.message))) << testCase.broken;
  }
}

}  // namespace
}  // namespace mirumoa
