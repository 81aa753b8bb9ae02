// The save's edges: a file refused is kept exactly as found, a save that can be read but not
// written is still played (and the player told), a save removed while the game runs is made
// again, and a link is followed only to a save of ours.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <functional>

#include "engine/device/log.h"
#include "engine/save/preference_store.h"
#include "engine/save/test_folder.h"
#include "tests/support/logged_errors.h"

namespace engine {
namespace {

// Runs PreferenceStore against real files in a temporary folder and checks both what it answers
// and what is left on disk. The helpers make a healthy save, then change it behind the store's
// back through plain SQLite or a single-byte edit, so that Open meets the state a crash or another
// program would leave. Bytes to be compared are read before the store touches the file, and a
// problem listener is attached before Open so that reports made while opening are counted too.
bool AnyLineHas(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& line : lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

// Needs no Flush: the store goes out of scope here, and closing it writes what is pending.
void WriteSave(const std::filesystem::path& path, int coins) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(path).Clean());
  store.SetInt("Coin", coins);
  store.SetText("AdventerState", "Wait");
}

// sqlite3_open creates a missing file, so this can also make a foreign database from nothing.
void RunSql(const std::filesystem::path& path, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Leaves sql's changes in the write-ahead log only, as a program killed before closing would.
void RunLeavingTheLog(const std::filesystem::path& path, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  // Closing the last connection would otherwise fold the log into the file and delete it.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// The offset must lie inside the file, since the index is not checked.
void SetByte(const std::filesystem::path& path, size_t offset, char value) {
  std::string bytes = ReadBytes(path);
  bytes[offset] = value;
  WriteBytes(path, bytes);
}

// What the store told the player, in order.
struct Told {
  // The listener holds this object's address, so a copy of a Told would stay empty while the
  // original fills.
  explicit Told(PreferenceStore& store) {
    store.SetProblemListener([this](const std::string& why) { reasons.push_back(why); });
  }
  std::vector<std::string> reasons;
};

TEST(SaveEdges, ARefusedFileIsKeptAsFoundWithItsLogAndIndex) {
  const struct {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
  } cases[] = {
      {"another program's database in WAL mode",
       [](const auto& path) {
         // Application id and version are both 0 here, as in a new database, but the one table in
         // the schema stops it from being taken for an empty save.
         RunLeavingTheLog(path, "CREATE TABLE scores(x); INSERT INTO scores VALUES(1);");
       }},
      {"our save from an unknown version, the change still in the log",
       [](const auto& path) {
         WriteSave(path, 40);
         // The file itself still says version 1; 99 is seen only when the log is read along with
         // it.
         RunLeavingTheLog(path, "PRAGMA user_version=99; INSERT INTO preferences VALUES('a', 1)");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestFolder folder;
    const auto path = folder / "save.db";
    c.make(path);
    const std::string file = ReadBytes(path);
    const std::string log = ReadBytes(path.string() + "-wal");
    // With an empty log the comparison below would prove nothing.
    ASSERT_FALSE(log.empty());

    PreferenceStore store;
    const OpenResult opened = store.Open(path);
    ASSERT_EQ(opened.status, OpenStatus::kRecovered) << opened.message;
    EXPECT_EQ(ReadBytes(opened.movedAsideTo), file);
    EXPECT_EQ(ReadBytes(opened.movedAsideTo.string() + "-wal"), log);
    // Only its presence is checked: SQLite may rewrite this index whenever it reads the log.
    EXPECT_TRUE(std::filesystem::exists(opened.movedAsideTo.string() + "-shm"));
  }
}

// An empty file is opened as a new save without a look inside (what a first run killed before
// its first commit leaves): it must still become a save that keeps what is written.
TEST(SaveEdges, AnEmptyFileBecomesANewSaveThatKeepsWhatIsWritten) {
  TestFolder folder;
  const auto path = folder / "save.db";
  WriteBytes(path, "");
  {
    PreferenceStore store;
    ASSERT_EQ(store.Open(path).status, OpenStatus::kCreated);
    // Left unflushed, so the value has to reach the file when the scope closes the store.
    store.SetInt("Coin", 7);
  }
  PreferenceStore store;
  const OpenResult opened = store.Open(path);
  // kOpened, not kCreated, shows that the first store committed the schema and its markings.
  ASSERT_EQ(opened.status, OpenStatus::kOpened) << opened.message;
  EXPECT_EQ(store.GetInt("Coin"), 7);
}

TEST(SaveEdges, ASaveThatCanBeReadButNotWrittenIsPlayedAndThePlayerIsTold) {
  ExpectLoggedError("nothing will be saved this session");
  const struct {
    const char* name;
    std::function<void(const std::filesystem::path&)> spoil;
    OpenStatus status;
  } cases[] = {
      // A newer format's write version: SQLite reads such a file but will not write it.
      {"damaged write-version byte", [](const auto& path) { SetByte(path, 18, 3); },
       OpenStatus::kReadOnly},
      // Another tool's column must not cost the player the save, nor stop its writes.
      {"an extra column",
       [](const auto& path) { RunSql(path, "ALTER TABLE preferences ADD COLUMN note TEXT"); },
       OpenStatus::kOpened},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestFolder folder;
    const auto path = folder / "save.db";
    WriteSave(path, 70);
    c.spoil(path);
    // Read after the spoiling, so a later difference can only come from the store.
    const std::string spoiled = ReadBytes(path);

    PreferenceStore store;
    Told told(store);
    const OpenResult opened = store.Open(path);
    EXPECT_EQ(opened.status, c.status) << opened.message;
    EXPECT_EQ(store.GetInt("Coin"), 70);
    EXPECT_EQ(store.GetText("AdventerState"), "Wait");
    // Tried in both cases: a read-only save must take the change without a second report to the
    // player.
    store.SetInt("Coin", 71);
    store.Flush();
    if (c.status == OpenStatus::kReadOnly) {
      EXPECT_EQ(told.reasons.size(), 1u);
      EXPECT_TRUE(store.WritesLost());
      EXPECT_EQ(ReadBytes(path), spoiled);
    } else {
      EXPECT_EQ(told.reasons, std::vector<std::string>{});
      EXPECT_FALSE(store.WritesLost());
      // The first store is still open, so 71 must come from what Flush committed, not from
      // closing.
      PreferenceStore again;
      again.Open(path);
      EXPECT_EQ(again.GetInt("Coin"), 71);
    }
  }
}

TEST(SaveEdges, AFullDiskIsToldOnceAndCountsAsLostUntilAWriteGetsThrough) {
  ExpectLoggedError("could not write preferences");
  TestFolder folder;
  const auto path = folder / "save.db";
  PreferenceStore store;
  Told told(store);
  ASSERT_TRUE(store.Open(path).Clean());
  store.SetInt("Coin", 1);
  ASSERT_TRUE(store.Flush());

  // A file-size limit fails writes as a full disk does.
  struct rlimit before {};
  // The limit holds for the whole process, so the old one is kept to be put back.
  getrlimit(RLIMIT_FSIZE, &before);
  // Writing past the limit raises this signal, which ends the process by default; ignored, the
  // write just fails with an error.
  signal(SIGXFSZ, SIG_IGN);
  struct rlimit tight = before;
  // Only the soft limit is lowered, as raising it again needs no privilege. 256 KiB leaves room
  // for the small save but not for the 600 KiB text.
  tight.rlim_cur = 256 * 1024;
  setrlimit(RLIMIT_FSIZE, &tight);
  store.SetText("Big", std::string(600 * 1024, 'x'));
  EXPECT_FALSE(store.Flush());
  // A second failure in a row, to show that the player is still told only once.
  EXPECT_FALSE(store.Flush());
  EXPECT_TRUE(store.WritesLost());
  setrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, SIG_DFL);
  ASSERT_EQ(told.reasons.size(), 1u);
  EXPECT_NE(told.reasons[0].find("writing it failed"), std::string::npos) << told.reasons[0];

  // Nothing is set again: with the limit lifted, the flush must go through on what the store still
  // holds.
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(store.WritesLost());
}

TEST(SaveEdges, ASaveRemovedWhileTheGameRunsIsMadeAgainWithTheWholeSession) {
  ExpectLoggedError("was replaced by another file while the game ran");
  TestFolder folder;
  const auto path = folder / "save.db";
  PreferenceStore store;
  ASSERT_TRUE(store.Open(path).Clean());
  store.SetInt("Coin", 30);
  store.SetText("AdventerState", "Wait");
  ASSERT_TRUE(store.Flush());
  // The open connection can go on writing to the removed file without an error, so the loss shows
  // only when the path is checked, as StillAt does by device and inode.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
  // Drops earlier lines, so the search below finds only what the flush logs.
  TakeLogLines();

  // Only Coin changes after the removal, so the text read back below must have been written again
  // from the session's values.
  store.SetInt("Coin", 31);
  EXPECT_TRUE(store.Flush());
  EXPECT_TRUE(AnyLineHas(TakeLogLines(), path.string() + " was removed while the game ran"));
  EXPECT_FALSE(store.WritesLost());
  {
    PreferenceStore reopened;
    EXPECT_EQ(reopened.Open(path).status, OpenStatus::kOpened);
    EXPECT_EQ(reopened.GetInt("Coin"), 31);
    EXPECT_EQ(reopened.GetText("AdventerState"), "Wait");
  }

  // A file put in its place instead (a backup brought back) is never written over.
  const auto backup = folder / "backup.db";
  WriteSave(backup, 900);
  const std::string backupBytes = ReadBytes(backup);
  std::filesystem::rename(backup, path);
  store.SetInt("Coin", 32);
  // Flush may answer either way, but it must not claim success while also denying that writes were
  // lost.
  EXPECT_FALSE(store.Flush() && !store.WritesLost());
  EXPECT_TRUE(store.WritesLost());
  EXPECT_EQ(ReadBytes(path), backupBytes);
}

TEST(SaveEdges, ALinkIsFollowedOnlyToASaveOfOurs) {
  ExpectLoggedError("which is not a save of this game");
  TestFolder folder;
  WriteSave(folder / "real.db", 12);
  // Longer than the 100 header bytes IsOurs reads, so it is refused for its content and not for
  // being short.
  WriteBytes(folder / "notes.txt", std::string(5000, 'n'));
  // Set outright so that the umask has no say, and open enough that making the file private would
  // show.
  std::filesystem::permissions(folder / "notes.txt", std::filesystem::perms(0644));
  // This one passes the signature check in IsOurs and is refused for its application id.
  RunSql(folder / "other.db", "CREATE TABLE t(x)");
  const struct {
    const char* name;
    std::filesystem::path target;
    bool followed;
  } cases[] = {
      {"our save", folder / "real.db", true},
      {"a text file", folder / "notes.txt", false},
      {"another database", folder / "other.db", false},
      {"nothing", folder / "missing.db", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto link = folder / "link.db";
    // Removes the link and not its target; create_symlink fails if the name is taken. On the first
    // round there is nothing to remove, which is no error.
    std::filesystem::remove(link);
    std::filesystem::create_symlink(c.target, link);
    std::error_code ec;
    const std::string before = ReadBytes(c.target);
    const auto mode = std::filesystem::status(c.target, ec).permissions();

    PreferenceStore store;
    Told told(store);
    const OpenResult opened = store.Open(link);
    if (c.followed) {
      EXPECT_EQ(opened.status, OpenStatus::kOpened) << opened.message;
      EXPECT_EQ(store.GetInt("Coin"), 12);
      // The checks below are for refused targets; a followed save is opened for writing and may
      // change.
      continue;
    }
    EXPECT_EQ(opened.status, OpenStatus::kUnavailable);
    EXPECT_NE(opened.message.find("not a save of this game"), std::string::npos) << opened.message;
    EXPECT_EQ(told.reasons.size(), 1u);
    // Asks about the link itself, so a regular file put in its place would fail.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(c.target), before);
    EXPECT_EQ(std::filesystem::status(c.target, ec).permissions(), mode);
    // Of the refused targets only the missing one reads as empty; opening through its link must
    // not create it.
    if (before.empty()) {
      EXPECT_FALSE(std::filesystem::exists(c.target)) << "nothing was made";
    }
    // The link and its targets share this folder, so a file moved aside next to either would be
    // found here.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();
  }
}

}  // namespace
}  // namespace engine
