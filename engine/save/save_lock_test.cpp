// One game per save: the lock turns a second holder away, whichever path names the save, and
// goes with its process, whether the process ends, crashes or starts another program.
#include "engine/save/save_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/save/test_folder.h"

extern char** environ;

namespace engine {
namespace {

using Status = SaveLock::Status;

TEST(SaveLock, ASecondHolderIsTurnedAwayWhicheverPathNamesTheSave) {
  TestFolder folder;
  WriteBytes(folder / "save.db", "");
  std::filesystem::create_symlink(folder / "save.db", folder / "link.db");
  std::filesystem::create_directory(folder / "elsewhere");
  std::filesystem::create_hard_link(folder / "save.db", folder / "elsewhere" / "hard.db");
  SaveLock first(folder / "save.db");
  ASSERT_EQ(first.status(), Status::kHeld) << first.message();
  for (const std::filesystem::path& other :
       {folder / "save.db", folder / "link.db", folder / "." / "save.db",
        folder / "elsewhere" / "hard.db"})
    EXPECT_EQ(SaveLock(other).status(), Status::kInUse) << other;
  EXPECT_EQ(SaveLock(folder / "another.db").status(), Status::kHeld);
}

TEST(SaveLock, IsReleasedWhenItsHolderGoesAndWhenItsProcessIsKilled) {
  TestFolder folder;
  const auto save = folder / "save.db";
  { SaveLock gone(save); }
  EXPECT_EQ(SaveLock(save).status(), Status::kHeld);

  // Another process takes the lock and is killed while holding it, as a crash would.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SaveLock held(save);
    char status = held.status() == Status::kHeld ? 'y' : 'n';
    (void)!::write(ready[1], &status, 1);
    ::pause();
    ::_exit(0);
  }
  char status = 0;
  ASSERT_EQ(::read(ready[0], &status, 1), 1);
  ASSERT_EQ(status, 'y');
  EXPECT_EQ(SaveLock(save).status(), Status::kInUse);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_EQ(SaveLock(save).status(), Status::kHeld);
}

TEST(SaveLock, IsNotKeptByAProgramTheGameStarts) {
  // A browser opened for a link outlives the game; it must not keep the save locked.
  TestFolder folder;
  const auto save = folder / "save.db";
  auto lock = std::make_unique<SaveLock>(save);
  ASSERT_EQ(lock->status(), Status::kHeld);
  pid_t program = 0;
  char sleep[] = "sleep", seconds[] = "30";
  char* argv[] = {sleep, seconds, nullptr};
  ASSERT_EQ(::posix_spawnp(&program, "sleep", nullptr, nullptr, argv, environ), 0);
  lock.reset();
  EXPECT_EQ(SaveLock(save).status(), Status::kHeld);
  ::kill(program, SIGKILL);
  ::waitpid(program, nullptr, 0);
}

TEST(SaveLock, AFolderThatCannotHoldALockIsSaidSo) {
  TestFolder folder;
  SaveLock lock(folder / "missing" / "save.db");
  EXPECT_EQ(lock.status(), Status::kUnavailable);
  EXPECT_NE(lock.message().find("missing/save.db.lock"), std::string::npos) << lock.message();
}

}  // namespace
}  // namespace engine
