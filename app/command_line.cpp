/*
 * Turns the argument list into options in one pass from left to right. Parsing stops at the first
 * argument it cannot take, leaving the error set beside the options read so far, so callers check
 * the error first. When an option is repeated, the last value wins.
 */
#include "app/command_line.h"

namespace mirumoa {

const char* const kUsage =
    "usage: mirumoa [--drive] [--script FILE] [--save PATH] [--lang NAME] [--assets DIR]\n"
    "  --drive        run without a window, reading driver commands from standard input\n"
    "  --script FILE  run without a window, reading driver commands from FILE\n"
    "  --save PATH    keep the save in PATH (headless runs keep it in memory otherwise)\n"
    "  --lang NAME    the device language, e.g. Japanese, English or ja\n"
    "  --assets DIR   the built assets (default: beside the program, or where it was installed)\n"
    "  --notify CHANNEL NAME TITLE TEXT BADGE\n"
    "                 show one reminder on the desktop and exit\n";

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  ParsedCommandLine parsed;
  CommandLine& o = parsed.options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    // Stepping i past the value keeps the loop from reading it as an option. A value that starts
    // with dashes is taken as it stands.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= arguments.size()) {
        parsed.error = a + " needs a value";
        return std::nullopt;
      }
      return arguments[++i];
    };
    if (a == "--drive") {
      o.drive = true;
    } else if (a == "--notify") {
      // Counts what follows the option: with 6 arguments and i at 0, 6 - 0 - 1 = 5 is just enough.
      // Since i is below the size, the unsigned subtraction cannot wrap.
      if (arguments.size() - i - 1 < 5) {
        parsed.error = "--notify needs CHANNEL NAME TITLE TEXT BADGE";
        return parsed;
      }
      o.notify = std::vector<std::string>(arguments.begin() + i + 1, arguments.begin() + i + 6);
      i += 5;
    } else if (a == "--help" || a == "-h") {
      parsed.help = true;
    } else if (a == "--script" || a == "--save" || a == "--lang" || a == "--assets") {
      std::optional<std::string> v = value();
      if (!v) return parsed;
      if (a == "--script") {
        o.script = *v;
        // A script alone makes the run headless, without --drive.
        o.drive = true;
      } else if (a == "--save") {
        o.save = *v;
      } else if (a == "--lang") {
        o.language = *v;
      } else {
        o.assets = *v;
      }
    } else {
      parsed.error = "unknown argument: " + a;
      return parsed;
    }
  }
  return parsed;
}

}  // namespace mirumoa
