/*
 * Checks how command lines are split, and that failures in Run come back as one error line of
 * bounded length.
 */
#include "engine/driver/command_table.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine::driver {
namespace {

TEST(CommandTable, SplitsWordsAndKeepsJsonStringsWhole) {
  // The two blanks before 7 make no empty word, and the escaped quotes do not end the string.
  auto words = CommandTable::Split(R"(set-text Key "a \"b\" c"  7)");
  ASSERT_TRUE(words);
  EXPECT_EQ(*words, (Arguments{"set-text", "Key", R"("a \"b\" c")", "7"}));
  EXPECT_FALSE(CommandTable::Split(R"(set-text Key "open)"));
}

TEST(CommandTable, UnknownCommandsAndThrowingHandlersAnswerErrors) {
  CommandTable table;
  table.Add("echo", [](const Arguments& a) { return Reply::Ok(a.empty() ? "" : a[0]); });
  table.Add("boom", [](const Arguments&) -> Reply { throw std::runtime_error("bad"); });
  EXPECT_EQ(table.Run("echo hi").Line(), "ok hi");
  // An empty value leaves no blank after "ok".
  EXPECT_EQ(table.Run("echo").Line(), "ok");
  EXPECT_EQ(table.Run("nope 1").Line(), R"(error unknown command: "nope")");
  EXPECT_EQ(table.Run("boom").Line(), "error boom: bad");
  EXPECT_EQ(table.Run("   ").Line(), "error empty command");
}

TEST(CommandTable, ErrorAnswersAreAlwaysOneShortLine) {
  CommandTable table;
  table.Add("name", [](const Arguments& a) { return Reply::Error("no object named " + a.at(0)); });
  // Control characters, bytes that are not UTF-8, unclosed quotes and a megabyte of input, in
  // the command and in a message that repeats an argument as it came.
  const std::string nasty[] = {
      std::string("bo\0gus\x01\xff", 8),
      std::string("name first\x0b\0second", 19),
      "name \"unterminated \xc3",
      std::string(1 << 20, 'q'),
      "name " + std::string(1 << 20, '\x0b'),
  };
  for (const std::string& line : nasty) {
    const std::string answer = table.Run(line).Line();
    // The length is given because the set holds a zero byte, which would otherwise end it after
    // two characters.
    EXPECT_EQ(answer.find_first_of(std::string("\r\n\0\x0b", 4)), std::string::npos) << answer;
    // Leaves room around the 1000 allowed for the message itself.
    EXPECT_LE(answer.size(), 1100u);
    EXPECT_EQ(answer.rfind("error ", 0), 0u);
  }
  // The control bytes come back as escapes, the stray \xff as the replacement character.
  EXPECT_EQ(table.Run(std::string("bo\0gus\x01\xff", 8)).Line(),
            "error unknown command: \"bo\\u0000gus\\u0001\uFFFD\"");
  // Of 300 letters 197 stay, which with two quotes and the ellipsis makes 200 characters.
  EXPECT_EQ(table.Run(std::string(300, 'q')).Line(),
            "error unknown command: \"" + std::string(197, 'q') + "\"…");
}

}  // namespace
}  // namespace engine::driver
