/*
 * Tests the names and descriptions in the four content tables: that the first font face can draw
 * them, that descriptions keep to a set length and shape, and that they mention what their records
 * are linked to. Tests on single texts go through one flat list, in which each text carries a
 * label such as "plant 26". Tests on links go back to the tables, because they need the ids that
 * join the records.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/animal_setting.h"
#include "content/item_setting.h"
#include "content/plant_setting.h"
#include "content/seed_setting.h"
#include "engine/text/font_library.h"
#include "engine/text/utf8.h"

namespace mirumoa {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// The label names the record in failure messages and is also what the last test collects.
struct Text {
  std::string record;  // "plant 26"
  std::string text;
  bool isDescription = false;
};

// Works for any record with a name and a description. It adds two entries under the same label,
// the name first, and only the second is marked as a description.
template <typename Record>
void AddTexts(const char* kind, const std::map<int, Record>& records, std::vector<Text>& out) {
  for (const auto& [id, record] : records) {
    const std::string name = std::string(kind) + " " + std::to_string(id);
    out.push_back({name, record.name, false});
    out.push_back({name, record.description, true});
  }
}

// Every name and description the player can read.
std::vector<Text> AllTexts() {
  std::vector<Text> texts;
  AddTexts("seed", SeedSetting().seedSettingData(), texts);
  AddTexts("animal", AnimalSetting().animalSettingDeta(), texts);
  AddTexts("item", ItemSetting().itemSettingDeta(), texts);
  AddTexts("plant", PlantSetting().plantSettingData(), texts);
  return texts;
}

// Counts code points, so a Japanese full stop counts once although it takes three bytes in UTF-8.
std::size_t Count(const std::u32string& text, char32_t c) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

TEST(ContentTexts, EveryCharacterIsDrawnByTheRoundedFace) {
  const engine::FontLibrary& fonts = engine::FontLibrary::Default();
  ASSERT_TRUE(fonts.Ok()) << fonts.Error();
  // Face 0 has to be the first default family, because the loop below accepts no other face for
  // any character.
  ASSERT_EQ(fonts.Faces()[0].family, engine::FontLibrary::DefaultFamilies()[0]);
  for (const Text& text : AllTexts()) {
    // Turned back into UTF-8 so that a failure shows the missing characters themselves.
    EXPECT_EQ(engine::EncodeUtf8(fonts.MissingGlyphs(text.text)), "") << text.record;
    for (const char32_t c : engine::DecodeUtf8(text.text).codePoints) {
      // Stricter than the check above: a character that only a later face can draw has a glyph but
      // still fails here. The cast prints the code point as a number, in hex, after U+.
      EXPECT_EQ(fonts.FaceFor(c), 0u) << text.record << " U+" << std::hex << unsigned(c);
    }
  }
}

TEST(ContentTexts, DescriptionsFitTheDetailPopup) {
  for (const Text& text : AllTexts()) {
    if (!text.isDescription) continue;
    const std::u32string codePoints = engine::DecodeUtf8(text.text).codePoints;
    // The limit is in characters, not bytes. The description of item 1 has 31 of them and two full
    // stops, so it passes.
    EXPECT_LE(codePoints.size(), 60u) << text.record << " " << text.text;
    EXPECT_GE(Count(codePoints, U'。'), 2u) << text.record << " " << text.text;
    EXPECT_LE(Count(codePoints, U'。'), 3u) << text.record << " " << text.text;
    EXPECT_EQ(codePoints.back(), U'。') << text.record << " " << text.text;
  }
}

TEST(ContentTexts, FoodsNameTheDestinationOfTheirMap) {
  // The destinations are written out because a map's own name can differ from them: item 5 is
  // called 熱帯の地図, but its texts speak of 熱帯地域.
  const std::map<int, std::string> destinations = {{2, "草原"},     {3, "森"},       {4, "雨の森"},
                                                   {5, "熱帯地域"}, {6, "氷雪地域"}, {7, "洞窟"}};
  const ItemSetting items;
  for (const auto& [mapId, destination] : destinations) {
    EXPECT_THAT(items.GetItemData(mapId).description, HasSubstr(destination)) << "item " << mapId;
    // The foods are reached through the map's own list. Map 2 names items 8 and 14, so both
    // descriptions must start with 【草原用】.
    for (const int foodId : *items.GetItemData(mapId).optionItem) {
      EXPECT_THAT(items.GetItemData(foodId).description, StartsWith("【" + destination + "用】"))
          << "item " << foodId;
    }
  }
}

TEST(ContentTexts, ItemsSayWhatTheyDo) {
  // One pair for each phrase, so item 20, which has to say two things, stands here twice.
  const std::pair<int, const char*> cases[] = {{1, "2時間短く"},
                                               {22, "冒険にかかる時間が2時間短く"},
                                               {20, "育てる場所"},
                                               {20, "もう一つ"},
                                               {21, "冒険に食べ物を"}};
  const ItemSetting items;
  for (const auto& [id, phrase] : cases) {
    EXPECT_THAT(items.GetItemData(id).description, HasSubstr(phrase)) << "item " << id;
  }
}

TEST(ContentTexts, PlantsSpeakOfTheirSeedAndAnimal) {
  const SeedSetting seeds;
  const AnimalSetting animals;
  const PlantSetting plants;
  for (const auto& [id, plant] : plants.plantSettingData()) {
    EXPECT_THAT(plant.description, HasSubstr(seeds.GetSeedData(plant.seedId).name)) << id;
    // Plants 1 and 2 have animal id 0, meaning no animal. Looking that up would log an error and
    // give a blank record.
    if (plant.animalId != 0) {
      EXPECT_THAT(plant.description, HasSubstr(animals.GetAnimalData(plant.animalId).name)) << id;
    }
  }
}

TEST(ContentTexts, OnlyTwoPlantsNameTheGame) {
  // A set, so a record that has the word in both its name and its description counts once.
  std::set<std::string> naming;
  for (const Text& text : AllTexts()) {
    if (text.text.find("ミルモア") != std::string::npos) naming.insert(text.record);
  }
  // The sets must be equal, so the test fails when another record gains the word and also when one
  // of these two loses it.
  EXPECT_EQ(naming, (std::set<std::string>{"plant 26", "plant 72"}));
}

}  // namespace
}  // namespace mirumoa
