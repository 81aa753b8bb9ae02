/*
 * Passes log lines of every level through one function into a process-wide buffer guarded by a
 * mutex. The level decides the watcher call and the echoed tag and is not kept with the line.
 * Taking the lines empties the buffer, while the echo flag and the watcher stay until set again.
 */
#include "engine/device/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Ad callbacks may log from another thread, so the buffer is guarded.
struct LogBuffer {
  std::mutex mutex;
  std::vector<std::string> lines;
  bool echo = false;
  LogErrorWatcher errorWatcher = nullptr;
};

LogBuffer& Buffer() {
  static LogBuffer buffer;
  return buffer;
}

// Keeps a forgotten driver from growing the buffer without bound.
constexpr size_t kMaxKeptLines = 10000;

void Write(LogLevel level, std::string_view line) {
  LogBuffer& b = Buffer();
  std::lock_guard lock(b.mutex);
  // Runs with the mutex held, and std::mutex is not recursive: a watcher that logged would lock it
  // again on the same thread.
  if (level == LogLevel::kError && b.errorWatcher) b.errorWatcher(line);
  if (b.lines.size() >= kMaxKeptLines) b.lines.erase(b.lines.begin());
  b.lines.emplace_back(line);
  if (b.echo) {
    const char* tag = level == LogLevel::kInfo      ? ""
                      : level == LogLevel::kWarning ? "warning: "
                                                    : "error: ";
    // A string_view need not end in a null, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(line.size()), line.data());
  }
}

}  // namespace

void Log(std::string_view line) {
  Write(LogLevel::kInfo, line);
}
void LogWarning(std::string_view line) {
  Write(LogLevel::kWarning, line);
}
void LogError(std::string_view line) {
  Write(LogLevel::kError, line);
}

std::vector<std::string> TakeLogLines() {
  LogBuffer& b = Buffer();
  std::lock_guard lock(b.mutex);
  std::vector<std::string> taken;
  taken.swap(b.lines);
  return taken;
}

void SetLogEcho(bool echo) {
  LogBuffer& b = Buffer();
  std::lock_guard lock(b.mutex);
  b.echo = echo;
}

void WatchLogErrors(LogErrorWatcher watcher) {
  LogBuffer& b = Buffer();
  std::lock_guard lock(b.mutex);
  b.errorWatcher = watcher;
}

}  // namespace engine
