/*
 * Checks what the content tables hand out: stored records by id, blank ones for unknown ids, the
 * first of two records that share an id, and a filled table when one is created by name. Lookups
 * return copies, so a test can edit a record and then read the stored one again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "content/animal_setting.h"
#include "content/content_components.h"
#include "content/item_setting.h"
#include "content/plant_setting.h"
#include "content/seed_setting.h"
#include "engine/device/log.h"
#include "engine/scene/loader.h"
#include "tests/support/logged_errors.h"

namespace mirumoa {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(ContentTables, LookupsGiveTheStoredValues) {
  const SeedSettingBase seed = SeedSetting().GetSeedData(1);
  EXPECT_EQ(seed.growTime, 900);
  EXPECT_EQ(seed.hourlyPrice, 10);
  EXPECT_THAT(*seed.animals,
              ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18));

  const ItemSetting items;
  EXPECT_EQ(items.GetItemData(1).price, 0);
  EXPECT_EQ(items.GetItemData(1).type, "fertilizer");
  EXPECT_THAT(*items.GetItemData(7).optionItem, ElementsAre(13, 19));

  const AnimalSettingBase raccoonDog = AnimalSetting().GetAnimalData(3);
  EXPECT_EQ(raccoonDog.skeletonName, "RacconDog");
  EXPECT_THAT(*raccoonDog.seeds, ElementsAre(1, 2, 3, 4, 12, 20));

  const PlantSetting plants;
  const PlantSettingBase first = plants.GetPlantData(1);
  EXPECT_EQ(first.name, "1");
  EXPECT_EQ(first.seedId, 1);
  EXPECT_EQ(first.animalId, 0);
  // All five entries are compared. Plant 1 repeats "2_7" at index 3, while plant 74 below has a
  // "3_" picture of its own there; in both the last entry ends in the plant's id.
  EXPECT_EQ(*first.useImage, (std::array<std::string, 5>{"", "1_1", "2_7", "2_7", "4_1"}));
  const PlantSettingBase last = plants.GetPlantData(74);
  EXPECT_EQ(last.seedId, 20);
  EXPECT_EQ(last.animalId, 18);
  EXPECT_EQ(*last.useImage, (std::array<std::string, 5>{"", "1_1", "2_5", "3_28", "4_74"}));
}

TEST(ContentTables, CopiesShareTheStoredListsButNotTheirFields) {
  const SeedSetting seeds;
  SeedSettingBase copy = seeds.GetSeedData(4);
  // Compares the pointers, not the ids in the lists: two lookups must give the very same list.
  EXPECT_EQ(copy.animals, seeds.GetSeedData(4).animals);
  copy.name = "changed";
  copy.growTime = 1;
  EXPECT_EQ(seeds.GetSeedData(4).name, "とんがり");
  EXPECT_EQ(seeds.GetSeedData(4).growTime, 7200);

  const AnimalSetting animals;
  EXPECT_EQ(animals.GetAnimalData(5).seeds, animals.GetAnimalData(5).seeds);
  const ItemSetting items;
  EXPECT_EQ(items.GetItemData(2).optionItem, items.GetItemData(2).optionItem);
  const PlantSetting plants;
  EXPECT_EQ(plants.GetPlantData(30).useImage, plants.GetPlantData(30).useImage);
}

TEST(ContentTables, UnknownIdsGiveBlankRecordsAndSayWhy) {
  ExpectLoggedError("PlantSetting: no record 75");
  ExpectLoggedError("SeedSetting: no record 0");
  // Lines kept from before would spoil the exact match at the end, so they are taken first.
  engine::TakeLogLines();
  const PlantSettingBase plant = PlantSetting().GetPlantData(75);
  EXPECT_EQ(plant.id, 0);
  // A blank record still points at an array, one of five empty texts, so a caller can dereference
  // useImage without a null check.
  EXPECT_EQ(*plant.useImage, (std::array<std::string, 5>{}));
  const SeedSettingBase seed = SeedSetting().GetSeedData(0);
  EXPECT_EQ(seed.id, 0);
  EXPECT_TRUE(seed.animals->empty());
  EXPECT_THAT(engine::TakeLogLines(), ElementsAre(HasSubstr("PlantSetting: no record 75"),
                                                  HasSubstr("SeedSetting: no record 0")));
}

TEST(ContentTables, ARepeatedIdKeepsTheFirstRecordAndIsLogged) {
  ExpectLoggedError("SeedSetting: a second record with id 1 was left out");
  engine::TakeLogLines();
  // The table's map refuses a key it already has, so the earlier record in the list wins: "first"
  // stays and the size is 1.
  const SeedSetting seeds({{1, "first", "a", 900, 10}, {1, "second", "b", 900, 10}});
  EXPECT_EQ(seeds.seedSettingData().size(), 1u);
  EXPECT_EQ(seeds.GetSeedData(1).name, "first");
  EXPECT_THAT(engine::TakeLogLines(), ElementsAre(HasSubstr("a second record with id 1")));
}

TEST(ContentTables, SceneFilesCanCarryEachTableByName) {
  RegisterContentComponents();
  for (const char* type : {"SeedSetting", "AnimalSetting", "ItemSetting", "PlantSetting"}) {
    EXPECT_TRUE(engine::ComponentRegistry::Has(type)) << type;
  }
  const auto plants = engine::ComponentRegistry::Create("PlantSetting");
  // `table` only borrows from `plants`, which must outlive it. The cast gives null for a component
  // of another type, hence the ASSERT before the dereference.
  const auto* table = dynamic_cast<const PlantSetting*>(plants.get());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->plantSettingData().size(), 74u);
}

}  // namespace
}  // namespace mirumoa
