/*
 * Runs "record" lines through a command table and compares the answers: the fields and their order
 * for each kind, Japanese text left readable, and the refusals. `Record` checks the shape of a
 * good answer and parses it, while the refusals are compared as whole lines.
 */
#include "content/content_commands.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace mirumoa {
namespace {

using Json = nlohmann::ordered_json;

class RecordCommand : public ::testing::Test {
 protected:
  RecordCommand() { RegisterContentCommands(commands_); }

  // The record of a line that must have answered "ok {…}" on one line.
  Json Record(const std::string& line) {
    const std::string answer = commands_.Run(line).Line();
    // EXPECT, since the fatal ASSERT macros only work in functions that return void.
    EXPECT_EQ(answer.find('\n'), std::string::npos) << answer;
    EXPECT_EQ(answer.rfind("ok {", 0), 0u) << answer;
    // Skips "ok " and parses from the brace. An answer of three characters or fewer gives a null
    // value, as there would be nothing to parse.
    return answer.size() > 3 ? Json::parse(answer.substr(3)) : Json();
  }

  engine::driver::CommandTable commands_;
};

std::vector<std::string> Keys(const Json& record) {
  std::vector<std::string> keys;
  // The order shows only because `Json` is the ordered kind; plain `nlohmann::json` would sort the
  // keys by name.
  for (const auto& field : record.items()) keys.push_back(field.key());
  return keys;
}

TEST_F(RecordCommand, AnswersEachKindWithItsFieldsInOrder) {
  const Json seed = Record("record seed 1");
  EXPECT_EQ(Keys(seed), (std::vector<std::string>{"id", "name", "description", "growTime",
                                                  "hourlyPrice", "animals"}));
  EXPECT_EQ(seed["name"], "無限のタネ");
  // Seed 1 lists all eighteen animals.
  EXPECT_EQ(seed["animals"].size(), 18u);

  const Json animal = Record("record animal 17");
  EXPECT_EQ(Keys(animal), (std::vector<std::string>{"id", "name", "skeletonName", "description",
                                                    "openingCondition", "seeds"}));
  EXPECT_EQ(animal["skeletonName"], "PolarBear");
  EXPECT_EQ(animal["seeds"], Json::parse("[1, 2, 7, 13, 17, 19]"));

  const Json item = Record("record item 7");
  EXPECT_EQ(Keys(item),
            (std::vector<std::string>{"id", "name", "description", "price", "type", "optionItem"}));
  EXPECT_EQ(item["price"], 150);
  EXPECT_EQ(item["optionItem"], Json::parse("[13, 19]"));

  const Json plant = Record("record plant 74");
  EXPECT_EQ(Keys(plant), (std::vector<std::string>{"id", "name", "description", "animalId",
                                                   "seedId", "useImage"}));
  EXPECT_EQ(plant["name"], "74");
  EXPECT_EQ(plant["useImage"], Json::parse(R"(["", "1_1", "2_5", "3_28", "4_74"])"));
}

TEST_F(RecordCommand, KeepsJapaneseAsText) {
  const std::string answer = commands_.Run("record item 8").Line();
  EXPECT_NE(answer.find("【草原用】"), std::string::npos) << answer;
}

TEST_F(RecordCommand, RefusesWhatTheTablesDoNotHold) {
  // Ids 0, 21, 19, 23 and 75 lie just past the ends of their tables. -1 is a whole number, so it
  // is refused as a missing record and not as a bad ID.
  const std::pair<const char*, const char*> cases[] = {
      {"record seed 0", "error record: no seed 0"},
      {"record seed 21", "error record: no seed 21"},
      {"record animal 19", "error record: no animal 19"},
      {"record item 23", "error record: no item 23"},
      {"record plant 75", "error record: no plant 75"},
      {"record plant -1", "error record: no plant -1"},
      {"record plant 7x", R"(error record: ID must be a whole number, got "7x")"},
      {"record fruit 1", R"(error record: KIND must be seed, animal, item or plant, got "fruit")"},
      {"record seed", "error usage: record seed|animal|item|plant ID"},
      {"record seed 1 2", "error usage: record seed|animal|item|plant ID"},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(commands_.Run(line).Line(), expected);
}

}  // namespace
}  // namespace mirumoa
