/*
 * Runs command lines through a table bound to an in-memory store and compares the exact reply
 * lines. The tests cover a sequence of edits, refused arguments, and a stored text with an invalid
 * byte. Two of them also inspect the store directly, since a correct reply alone does not prove
 * what was stored.
 */
#include "engine/save/save_commands.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SaveCommands, ReadAndChangeTheStore) {
  PreferenceStore store;
  driver::CommandTable table;
  RegisterSaveCommands(table, store);

  // The order matters, as each step sees what the earlier ones left: Coin goes from absent to
  // integer to empty text to absent.
  const struct {
    const char* line;
    const char* reply;
  } steps[] = {
      {"get Coin", "ok absent"},
      {"set-int Coin -2147483648", "ok"},
      {"get Coin", "ok int -2147483648"},
      {R"(set-text AdventerState "Wait")", "ok"},
      {R"(set-text 名前 "ミルモア \"庭\"\n")", "ok"},
      {"get 名前", R"(ok text "ミルモア \"庭\"\n")"},
      {R"(set-text Coin "")", "ok"},
      {"get Coin", R"(ok text "")"},
      {"delete Coin", "ok"},
      {"get Coin", "ok absent"},
      {"wipe", "ok"},
      {"get AdventerState", "ok absent"},
  };
  for (const auto& step : steps) EXPECT_EQ(table.Run(step.line).Line(), step.reply) << step.line;
  EXPECT_EQ(store.Keys(), std::vector<std::string>{});
}

TEST(SaveCommands, BadArgumentsAnswerErrorsAndChangeNothing) {
  PreferenceStore store;
  store.SetInt("Coin", 7);
  driver::CommandTable table;
  RegisterSaveCommands(table, store);

  const struct {
    const char* line;
    const char* reply;
  } cases[] = {
      {"get", "error usage: get KEY"},
      {"get a b", "error usage: get KEY"},
      {"set-int Coin", "error usage: set-int KEY N"},
      {"set-int Coin 2147483648", R"(error set-int: not a 32-bit integer: "2147483648")"},
      {"set-int Coin 1.5", R"(error set-int: not a 32-bit integer: "1.5")"},
      {"set-int Coin +1", R"(error set-int: not a 32-bit integer: "+1")"},
      {"set-text Coin bare", R"(error set-text: expected a JSON string in quotes: "bare")"},
      {"set-text Coin 12", R"(error set-text: expected a JSON string in quotes: "12")"},
      {R"(set-text Coin "bad \q")",
       R"(error set-text: expected a JSON string in quotes: "\"bad \\q\"")"},
      {"delete", "error usage: delete KEY"},
      {"wipe now", "error usage: wipe"},
  };
  for (const auto& c : cases) EXPECT_EQ(table.Run(c.line).Line(), c.reply) << c.line;
  // All the cases share one store, so one check at the end covers them: the key list would show an
  // added or removed key, and the value an overwritten one.
  EXPECT_EQ(store.Keys(), std::vector<std::string>{"Coin"});
  EXPECT_EQ(store.GetInt("Coin"), 7);
}

TEST(SaveCommands, TextThatIsNotUtf8StillAnswersOneLine) {
  PreferenceStore store;
  // The literal is split because b is a hex digit and would otherwise be read as part of the \xff
  // escape.
  store.SetText("Broken",
                "a\xff"
                "b");
  driver::CommandTable table;
  RegisterSaveCommands(table, store);
  // The byte 0xFF never occurs in UTF-8, so the reply carries U+FFFD, encoded as EF BF BD, in its
  // place.
  EXPECT_EQ(table.Run("get Broken").Line(),
            "ok text \"a\xEF\xBF\xBD"
            "b\"");
}

}  // namespace
}  // namespace engine
