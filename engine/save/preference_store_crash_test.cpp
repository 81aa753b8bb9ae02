#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <random>

#include "engine/save/preference_store.h"
#include "engine/save/test_folder.h"

namespace engine {
namespace {

constexpr const char* kKeys[] = {"Frame", "GrowRemainingTime1", "GrowRemainingTime2", "Coin"};

// The child's whole life: frame after frame, set every key to the frame number, flush, and tell
// the parent which frame is complete. It runs until it is killed.
[[noreturn]] void RunWriter(const std::filesystem::path& path, int reportFd) {
  PreferenceStore store;
  if (!store.Open(path).Clean()) _exit(2);
  for (int32_t frame = store.GetInt("Frame") + 1;; ++frame) {
    for (const char* key : kKeys) store.SetInt(key, frame);
    store.SetText("Label", "frame " + std::to_string(frame));
    if (!store.Flush()) _exit(3);
    if (write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(4);
  }
}

// Reads frame reports until the deadline (or, without one, until the writer's end closes) and
// answers the last complete one.
int32_t LastReport(int fd, int32_t last,
                   std::optional<std::chrono::steady_clock::time_point> until) {
  int32_t buffer[1024];
  size_t pending = 0;  // bytes of a report split across reads
  while (true) {
    if (until) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          *until - std::chrono::steady_clock::now());
      pollfd waiting{fd, POLLIN, 0};
      if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0) break;
    }
    const ssize_t got =
        read(fd, reinterpret_cast<char*>(buffer) + pending, sizeof buffer - pending);
    if (got <= 0) break;
    const size_t bytes = pending + static_cast<size_t>(got);
    if (bytes >= sizeof(int32_t)) last = buffer[bytes / sizeof(int32_t) - 1];
    pending = bytes % sizeof(int32_t);
    if (pending) std::memmove(buffer, reinterpret_cast<char*>(buffer) + bytes - pending, pending);
  }
  return last;
}

TEST(PreferenceStoreCrash, AKilledWriterLosesNoFlushedFrameAndNeverDamagesTheFile) {
  TestFolder folder;
  const auto path = folder / "save.db";
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> killAfterMicroseconds(0, 25'000);

  int32_t lastFrame = 0;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      RunWriter(path, fds[1]);
    }
    close(fds[1]);
    const auto killAt =
        std::chrono::steady_clock::now() + std::chrono::microseconds(killAfterMicroseconds(random));
    int32_t reported = LastReport(fds[0], 0, killAt);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    reported = LastReport(fds[0], reported, std::nullopt);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer gave up with status " << WEXITSTATUS(status);

    PreferenceStore store;
    const OpenResult opened = store.Open(path);
    ASSERT_TRUE(opened.Clean()) << opened.message;
    const int32_t frame = store.GetInt("Frame");
    // The frame being flushed when the kill came may or may not have made it; every reported one
    // has, and no frame is ever half there.
    ASSERT_GE(frame, reported);
    ASSERT_GE(frame, lastFrame);
    for (const char* key : kKeys) ASSERT_EQ(store.GetInt(key), frame) << key;
    ASSERT_EQ(store.GetText("Label"), frame == 0 ? "" : "frame " + std::to_string(frame));
    lastFrame = frame;
  }
  EXPECT_GT(lastFrame, 0);
}

}  // namespace
}  // namespace engine
