#include "engine/save/preference_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/save/test_folder.h"

namespace engine {
namespace {

using Keys = std::vector<std::string>;

// Writes the same story into a store; both the in-memory and the file-backed stores must tell it.
void ExerciseKindsAndDeletes(PreferenceStore& store) {
  store.SetInt("Coin", 100);
  store.SetText("AdventerState", "Wait");
  EXPECT_EQ(store.GetInt("Coin", -1), 100);
  EXPECT_EQ(store.GetText("AdventerState", "x"), "Wait");

  // The other kind's accessor and an absent key both answer the fallback, and create nothing.
  EXPECT_EQ(store.GetText("Coin", "none"), "none");
  EXPECT_EQ(store.GetInt("AdventerState", -7), -7);
  EXPECT_EQ(store.GetInt("Missing", 5), 5);
  EXPECT_EQ(store.GetText("Missing"), "");
  EXPECT_FALSE(store.HasKey("Missing"));

  // Setting the other kind replaces the key.
  store.SetText("Coin", "lots");
  EXPECT_EQ(store.GetInt("Coin", -1), -1);
  EXPECT_EQ(store.Get("Coin"), PreferenceValue(std::string("lots")));

  store.SetInt("Min", INT32_MIN);
  store.SetText("名前", "ミルモア\n\"quoted\"");
  store.DeleteKey("AdventerState");
  store.DeleteKey("NeverThere");
  EXPECT_EQ(store.Keys(), (Keys{"Coin", "Min", "名前"}));
  EXPECT_EQ(store.GetInt("Min"), INT32_MIN);
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(store.HasUnflushedChanges());
}

TEST(PreferenceStore, InMemoryStoreKeepsKindsAndDeletes) {
  PreferenceStore store;
  EXPECT_FALSE(store.HasFile());
  ExerciseKindsAndDeletes(store);
  store.DeleteAll();
  EXPECT_EQ(store.Keys(), Keys{});
}

TEST(PreferenceStore, FileStoreKeepsWhatWasFlushedAcrossReopening) {
  TestFolder folder;
  const auto path = folder / "save.db";
  {
    PreferenceStore store;
    EXPECT_EQ(store.Open(path).status, OpenStatus::kCreated);
    ExerciseKindsAndDeletes(store);
  }
  PreferenceStore store;
  const OpenResult opened = store.Open(path);
  EXPECT_EQ(opened.status, OpenStatus::kOpened) << opened.message;
  EXPECT_EQ(store.Keys(), (Keys{"Coin", "Min", "名前"}));
  EXPECT_EQ(store.GetText("Coin"), "lots");
  EXPECT_EQ(store.GetInt("Min"), INT32_MIN);
  EXPECT_EQ(store.GetText("名前"), "ミルモア\n\"quoted\"");
}

TEST(PreferenceStore, DeleteAllThenWritesReachTheFileTogether) {
  TestFolder folder;
  const auto path = folder / "save.db";
  {
    PreferenceStore store;
    store.Open(path);
    store.SetInt("Coin", 5);
    store.SetInt("TutorialEnd", 1);
    store.Flush();
    store.DeleteAll();
    store.SetText("dummy", "");
    // Not flushed by hand: closing the store writes what is pending.
  }
  PreferenceStore store;
  store.Open(path);
  EXPECT_EQ(store.Keys(), Keys{"dummy"});
}

// Commits made by anyone else on the file, as seen by a separate connection.
class CommitWatcher {
 public:
  explicit CommitWatcher(const std::filesystem::path& path) {
    sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
  }
  ~CommitWatcher() { sqlite3_close_v2(db_); }
  int64_t Version() const {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db_, "PRAGMA data_version", -1, &statement, nullptr);
    sqlite3_step(statement);
    const int64_t version = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return version;
  }

 private:
  sqlite3* db_ = nullptr;
};

TEST(PreferenceStore, UnchangedWritesAndCleanFlushesTouchNothing) {
  TestFolder folder;
  const auto path = folder / "save.db";
  PreferenceStore store;
  store.Open(path);
  store.SetInt("GrowRemainingTime1", 900);
  store.SetText("AdventerState", "Now");
  ASSERT_TRUE(store.Flush());

  CommitWatcher watcher(path);
  const int64_t before = watcher.Version();
  const auto walBefore = std::filesystem::last_write_time(folder / "save.db-wal");
  for (int frame = 0; frame < 100; ++frame) {
    store.SetInt("GrowRemainingTime1", 900);
    store.SetText("AdventerState", "Now");
    store.DeleteKey("Absent");
    EXPECT_FALSE(store.HasUnflushedChanges());
    EXPECT_TRUE(store.Flush());
  }
  EXPECT_EQ(watcher.Version(), before);
  EXPECT_EQ(std::filesystem::last_write_time(folder / "save.db-wal"), walBefore);

  // The watcher does see a real change, so the silence above means something.
  store.SetInt("GrowRemainingTime1", 899);
  EXPECT_TRUE(store.HasUnflushedChanges());
  store.Flush();
  EXPECT_NE(watcher.Version(), before);
}

}  // namespace
}  // namespace engine
