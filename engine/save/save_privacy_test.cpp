// The save, its folder and copies of it belong to the player alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/device/analytics.h"
#include "engine/device/log.h"
#include "engine/save/preference_store.h"
#include "engine/save/save_path.h"
#include "engine/save/test_folder.h"

namespace engine {
namespace {

// A file that cannot be read gives 01000, which lies outside the 0777 mask and so equals no
// expected mode.
unsigned Mode(const std::filesystem::path& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 0777 : 01000;
}

// The usual mask of a desktop session, under which files are made readable by all by default.
class SavePrivacy : public ::testing::Test {
 protected:
  void SetUp() override { previous_ = ::umask(022); }
  // The mask belongs to the whole process, so later tests would run under 022 if it were not put
  // back.
  void TearDown() override { ::umask(previous_); }
  mode_t previous_ = 0;
  TestFolder folder_;
};

TEST_F(SavePrivacy, NewFilesAreTheOwnersAndOldOnesAreTightenedWithTheirData) {
  const auto fresh = folder_ / "fresh.db";
  {
    PreferenceStore store;
    ASSERT_EQ(store.Open(fresh).status, OpenStatus::kCreated);
    store.SetInt("Coin", 5);
    ASSERT_TRUE(store.Flush());
    // The store is still open here, so the write-ahead log and shared-memory files beside the
    // database are checked as well.
    for (const char* suffix : {"", "-wal", "-shm"})
      EXPECT_EQ(Mode(fresh.string() + suffix), 0600u) << suffix;
  }

  const auto old = folder_ / "old.db";
  {
    // Nothing flushes this store: the text has to be on disk once the scope ends, because the
    // reopened store is asked for it below.
    PreferenceStore store;
    store.Open(old);
    store.SetText("AdventerState", "Wait");
  }
  std::filesystem::permissions(old, std::filesystem::perms(0644));
  PreferenceStore store;
  ASSERT_EQ(store.Open(old).status, OpenStatus::kOpened);
  EXPECT_EQ(Mode(old), 0600u);
  EXPECT_EQ(store.GetText("AdventerState"), "Wait");

  // A file that is not a save of ours is not touched at all.
  const auto foreign = folder_ / "foreign.db";
  // These bytes cannot be read as a database, so Open answers kRecovered, and the path names the
  // replacement by the time its mode is read.
  WriteBytes(foreign, std::string(5000, 'x'));
  std::filesystem::permissions(foreign, std::filesystem::perms(0644));
  PreferenceStore other;
  EXPECT_EQ(other.Open(foreign).status, OpenStatus::kRecovered);
  EXPECT_EQ(Mode(foreign), 0600u) << "the new save in its place is private";
}

TEST_F(SavePrivacy, TheGamesFolderAndTheEventLogAreTheOwners) {
  const char* previous = std::getenv("XDG_DATA_HOME");
  // A later setenv may invalidate the pointer from getenv, so the value is copied first;
  // afterwards the pointer only tells whether the variable was set.
  const std::string saved = previous ? previous : "";
  setenv("XDG_DATA_HOME", (folder_ / "data").c_str(), 1);
  const std::filesystem::path save = DefaultSavePath();
  EXPECT_EQ(Mode(folder_ / "data"), 0700u);
  EXPECT_EQ(Mode(save.parent_path()), 0700u);
  // Opens the existing folder to others, so the second call has to tighten it and not merely
  // create it.
  std::filesystem::permissions(save.parent_path(), std::filesystem::perms(0755));
  DefaultSavePath();
  EXPECT_EQ(Mode(save.parent_path()), 0700u);
  previous ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME");

  const auto events = save.parent_path() / "events.log";
  FileAnalytics analytics(events);
  analytics.Event("Shop");
  EXPECT_EQ(Mode(events), 0600u);
  // The same analytics object writes again after the mode is loosened, so privacy has to be
  // restored on a later event, not just when the log is created.
  std::filesystem::permissions(events, std::filesystem::perms(0644));
  analytics.Event("Review");
  EXPECT_EQ(Mode(events), 0600u);
  const std::string lines = ReadBytes(events);
  // The match starts at the Z before the name and ends at the line break, which leaves the rest of
  // the line free to vary.
  EXPECT_NE(lines.find("Z Shop\n"), std::string::npos);
  EXPECT_NE(lines.find("Z Review\n"), std::string::npos);
}

TEST_F(SavePrivacy, ACopyKeptAsideHoldsEverythingAndIsTheOwners) {
  const auto path = folder_ / "save.db";
  PreferenceStore store;
  store.Open(path);
  store.SetInt("PlantKindCount", 12);
  ASSERT_TRUE(store.Flush());
  store.SetText("AdventerState", "Now");  // still pending: the copy must hold it too

  std::string error;
  const auto first = store.KeepCopyAside(".before-wipe", error);
  ASSERT_TRUE(first) << error;
  // Asking twice with the same suffix must give two names, or the second copy would replace the
  // first.
  const auto second = store.KeepCopyAside(".before-wipe", error);
  ASSERT_TRUE(second) << error;
  EXPECT_NE(*first, *second);
  EXPECT_EQ(first->parent_path(), folder_.path());
  // Searching backwards from position 0 can only match at the start, so this tests the prefix and
  // leaves the ending open.
  EXPECT_EQ(first->filename().string().rfind("save.db.before-wipe-", 0), 0u);
  EXPECT_EQ(Mode(*first), 0600u);

  // The original is emptied before the copy is opened, so the values read below can only come from
  // the copy.
  store.DeleteAll();
  store.Flush();
  PreferenceStore copy;
  ASSERT_EQ(copy.Open(*first).status, OpenStatus::kOpened);
  EXPECT_EQ(copy.GetInt("PlantKindCount"), 12);
  EXPECT_EQ(copy.GetText("AdventerState"), "Now");
  EXPECT_EQ(store.Keys(), std::vector<std::string>{});

  // A store that was never opened has no file to copy, so it must return nothing and say why.
  PreferenceStore memory;
  EXPECT_FALSE(memory.KeepCopyAside(".before-wipe", error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine
