#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine::driver {

// What a driver command answers: exactly one line, "ok", "ok VALUE" or "error MESSAGE".
struct Reply {
  bool ok = true;
  std::string text;  // the value after "ok ", or the message after "error "

  static Reply Ok(std::string value = {}) { return {true, std::move(value)}; }
  static Reply Error(std::string message) { return {false, std::move(message)}; }
  std::string Line() const;
};

// The arguments of one command line after its name, split on white space; a JSON string argument
// ("…" with escapes) stays one argument, with its quotes, so handlers can parse it.
using Arguments = std::vector<std::string>;
using Handler = std::function<Reply(const Arguments&)>;

// Commands by name. The engine registers its own; the game adds its commands at start-up.
class CommandTable {
 public:
  void Add(const std::string& name, Handler handler);
  bool Has(const std::string& name) const;
  // Runs one command line; unknown commands and handler exceptions become errors.
  Reply Run(const std::string& line) const;

  static std::optional<Arguments> Split(const std::string& line);

 private:
  std::map<std::string, Handler> handlers_;
};

}  // namespace engine::driver
