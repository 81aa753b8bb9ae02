#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The debug log. Lines carry no meaning for the game; they are kept in memory so the automation
// driver and the tests can read what was written, and echoed to stderr when echo is on.
enum class LogLevel { kInfo, kWarning, kError };

void Log(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);

// The lines written since the previous call, oldest first.
std::vector<std::string> TakeLogLines();

void SetLogEcho(bool echo);

// Sees every error line as it is written, on the thread that wrote it, before it is kept; it must
// not write to the log. Tests use it to fail on an error they did not expect, since the frame
// loop logs what it catches and goes on. Nothing (nullptr) stops watching.
using LogErrorWatcher = void (*)(std::string_view line);
void WatchLogErrors(LogErrorWatcher watcher);

}  // namespace engine
