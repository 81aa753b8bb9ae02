#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mirumoa {

struct CommandLine {
  bool drive = false;  // headless, commands from stdin or the script
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> save;  // the save file instead of the usual one
  std::optional<std::string> language;        // "Japanese", "English" or a code such as "ja"
  std::optional<std::filesystem::path> assets;
  // Show one reminder on the desktop and exit: CHANNEL NAME TITLE TEXT BADGE. The user's
  // service manager runs this for reminders due after the game has ended.
  std::optional<std::vector<std::string>> notify;
};

// Reads the arguments; an error message names the one it could not take.
struct ParsedCommandLine {
  CommandLine options;
  std::string error;
  bool help = false;
};
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

extern const char* const kUsage;

}  // namespace mirumoa
