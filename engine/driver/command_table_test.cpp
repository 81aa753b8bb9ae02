#include "engine/driver/command_table.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine::driver {
namespace {

TEST(CommandTable, SplitsWordsAndKeepsJsonStringsWhole) {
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
  EXPECT_EQ(table.Run("echo").Line(), "ok");
  EXPECT_EQ(table.Run("nope 1").Line(), "error unknown command: nope");
  EXPECT_EQ(table.Run("boom").Line(), "error boom: bad");
  EXPECT_EQ(table.Run("   ").Line(), "error empty command");
}

}  // namespace
}  // namespace engine::driver
