/*
 * Checks what PreferenceStore does with saves it cannot read, values it cannot use and paths it
 * cannot open. Helpers write a real save through the store, or change a database through SQLite
 * directly, and each test then opens the result and looks at the status, the values, the log and
 * the files left in the folder. TakeLogLines is called before the step under test, so that the
 * lines taken later come from that step alone.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "engine/device/log.h"
#include "engine/save/preference_store.h"
#include "engine/save/test_folder.h"
#include "tests/support/logged_errors.h"

namespace engine {
namespace {

// A real save big enough to span many pages, closed so that everything sits in the main file.
void WriteRealSave(const std::filesystem::path& path) {
  // Nothing is flushed by hand: the destructor writes all the keys when the function ends and then
  // lets the file go, so the callers can cut or overwrite it.
  PreferenceStore store;
  store.Open(path);
  for (int i = 0; i < 300; ++i) {
    // The 300 texts of 200 characters come to 60,000 bytes, and the letter goes round the
    // alphabet: Key0 and Key26 hold "a", Key27 holds "b".
    store.SetText("Key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
  }
}

// Works past the store, so it can make states the store would not write. An existing file is
// opened rather than replaced, which lets a test alter a real save.
void WriteForeignDatabase(const std::filesystem::path& path, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// Both texts must be on the same line; finding them on two separate lines is not enough.
bool AnyLineHas(const std::vector<std::string>& lines, const std::string& a, const std::string& b) {
  for (const std::string& line : lines) {
    if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
  }
  return false;
}

TEST(PreferenceStoreDamage, UnreadableSavesAreMovedAsideAndAFreshOneStarts) {
  const struct {
    const char* name;
    std::function<void(const std::filesystem::path&)> spoil;
  } cases[] = {
      {"garbage",
       [](const auto& path) { WriteBytes(path, std::string(5000, '\x5a') + "not a save"); }},
      {"truncated to half",
       [](const auto& path) {
         WriteRealSave(path);
         std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
       }},
      {"truncated inside the header",
       [](const auto& path) {
         WriteRealSave(path);
         // SQLite's header takes 100 bytes, so 50 leave it incomplete.
         std::filesystem::resize_file(path, 50);
       }},
      {"overwritten page",
       [](const auto& path) {
         WriteRealSave(path);
         std::string bytes = ReadBytes(path);
         // Bytes 12,288 to 16,383 lie well inside a save of over 60,000 bytes, and the start of
         // the file stays intact, so the damage is not in the header.
         std::fill(bytes.begin() + 4096 * 3, bytes.begin() + 4096 * 4, '\x7f');
         WriteBytes(path, bytes);
       }},
      {"another program's database",
       [](const auto& path) {
         // A sound database, but without the store's table: it must be moved aside, not taken
         // over.
         WriteForeignDatabase(path, "CREATE TABLE scores(x); INSERT INTO scores VALUES(1);");
       }},
      {"our file from an unknown version",
       [](const auto& path) {
         WriteRealSave(path);
         // Only the version number changes; the table and its values stay readable, and the save
         // is still expected to be moved aside.
         WriteForeignDatabase(path, "PRAGMA user_version=99");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestFolder folder;
    const auto path = folder / "save.db";
    c.spoil(path);
    // Kept from before Open, to show below that the moved file is the same byte for byte.
    const std::string spoiled = ReadBytes(path);
    TakeLogLines();

    PreferenceStore store;
    const OpenResult opened = store.Open(path);
    EXPECT_EQ(opened.status, OpenStatus::kRecovered) << opened.message;
    EXPECT_FALSE(opened.message.empty());
    EXPECT_EQ(opened.movedAsideTo.parent_path(), folder.path());
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // time stamp open.
    EXPECT_EQ(opened.movedAsideTo.filename().string().rfind("save.db.damaged-", 0), 0u);
    EXPECT_EQ(ReadBytes(opened.movedAsideTo), spoiled);
    EXPECT_TRUE(AnyLineHas(TakeLogLines(), path.string(), opened.movedAsideTo.string()));

    EXPECT_EQ(store.Keys(), std::vector<std::string>{});
    store.SetInt("Coin", 100);
    // store is still alive when reopened loads the file, so the destructor's flush would come too
    // late.
    store.Flush();
    PreferenceStore reopened;
    EXPECT_EQ(reopened.Open(path).status, OpenStatus::kOpened);
    EXPECT_EQ(reopened.GetInt("Coin"), 100);
  }
}

TEST(PreferenceStoreDamage, AValueThatDoesNotFitItsKindReadsAsTheDefaultAndKeepsTheRest) {
  TestFolder folder;
  const auto path = folder / "save.db";
  {
    PreferenceStore store;
    store.Open(path);
    store.SetInt("Coin", 5);
    store.SetText("TutorialEnd", "1");
  }
  // 4294967296 is 2 to the 32nd: SQLite holds it as a 64-bit integer, but it does not fit an
  // int32_t. The first store is closed by now, so its own values are already in the file.
  WriteForeignDatabase(path, "INSERT INTO preferences VALUES ('Big', 4294967296);");
  TakeLogLines();
  PreferenceStore store;
  const OpenResult opened = store.Open(path);
  EXPECT_EQ(opened.status, OpenStatus::kOpened) << opened.message;
  EXPECT_EQ(store.GetInt("Coin"), 5);
  EXPECT_EQ(store.GetInt("Big", 7), 7);
  // The game reads the flag as a number: a text there is its default, said once.
  EXPECT_EQ(store.GetInt("TutorialEnd", 0), 0);
  // The second read must add no line: the list below has a single entry for "TutorialEnd".
  EXPECT_EQ(store.GetInt("TutorialEnd", 0), 0);
  EXPECT_EQ(
      TakeLogLines(),
      (std::vector<std::string>{
          R"(save: "Big" holds 4294967296, beyond 32 bits; it reads as its default)",
          R"(save: "TutorialEnd" holds a text where a whole number is expected; it reads as its default)"}));
  EXPECT_TRUE(std::filesystem::exists(path));
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();
}

TEST(PreferenceStoreDamage, ASecondDamagedSaveNeverReplacesTheFirst) {
  TestFolder folder;
  const auto path = folder / "save.db";
  std::vector<std::filesystem::path> movedTo;
  for (const char* bytes : {"first damaged save", "second damaged save"}) {
    WriteBytes(path, std::string(bytes) + std::string(4000, '!'));
    PreferenceStore store;
    // The store closes at the end of each pass, and the second pass then spoils the fresh save it
    // left at the same path. When both moves fall within one second their stamps are equal, and
    // the second name gets "-2".
    movedTo.push_back(store.Open(path).movedAsideTo);
  }
  ASSERT_NE(movedTo[0], movedTo[1]);
  EXPECT_EQ(ReadBytes(movedTo[0]).rfind("first", 0), 0u);
  EXPECT_EQ(ReadBytes(movedTo[1]).rfind("second", 0), 0u);
}

TEST(PreferenceStoreDamage, AnUnusablePathLeavesAWorkingStoreInMemory) {
  ExpectLoggedError("; nothing will be saved this session");
  TestFolder folder;
  WriteBytes(folder / "plain-file", "a file, not a folder");
  std::filesystem::create_directory(folder / "a-folder");
  // Three ways to fail: a folder where the file should be, a plain file where its folder should
  // be, and a folder that does not exist.
  for (const auto& path : {folder / "a-folder", folder / "plain-file" / "save.db",
                           folder / "missing-folder" / "save.db"}) {
    SCOPED_TRACE(path.string());
    TakeLogLines();
    PreferenceStore store;
    const OpenResult opened = store.Open(path);
    EXPECT_EQ(opened.status, OpenStatus::kUnavailable);
    EXPECT_FALSE(opened.message.empty());
    EXPECT_TRUE(AnyLineHas(TakeLogLines(), path.string(), "nothing will be saved"));
    EXPECT_FALSE(store.HasFile());
    store.SetInt("Coin", 3);
    // True although nothing was written: without a file the flush drops its list of changes, and
    // the value is still read from memory.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.GetInt("Coin"), 3);
  }
  // Nothing was moved or created beside the unusable paths.
  EXPECT_TRUE(std::filesystem::is_directory(folder / "a-folder"));
  EXPECT_EQ(ReadBytes(folder / "plain-file"), "a file, not a folder");
  EXPECT_FALSE(std::filesystem::exists(folder / "missing-folder"));
}

}  // namespace
}  // namespace engine
