/*
 * Splits a command line into words, finds the handler by the first one and turns its result, or an
 * exception it throws, into a one-line answer.
 */
#include "engine/driver/command_table.h"

#include <exception>

#include "engine/text/quote.h"

namespace engine::driver {
namespace {

constexpr size_t kErrorLimit = 1000;

}  // namespace

std::string Reply::Line() const {
  // The value goes out unchanged, so a handler has to keep it to one line itself.
  if (ok) return text.empty() ? "ok" : "ok " + text;
  // Messages quote their input, but one that repeats a system's message (a path in it, say)
  // must not break the one-line answer either.
  return "error " + (text.empty() ? std::string("failed") : OneLine(text, kErrorLimit));
}

void CommandTable::Add(const std::string& name, Handler handler) {
  // A second Add under the same name replaces the first handler.
  handlers_[name] = std::move(handler);
}

bool CommandTable::Has(const std::string& name) const {
  return handlers_.count(name) != 0;
}

std::optional<Arguments> CommandTable::Split(const std::string& line) {
  Arguments words;
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    size_t start = i;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '\\') {
          // Jumps over the escaped character, so \" does not close the string; a backslash as the
          // last character leaves it unclosed.
          i += 2;
          continue;
        }
        if (line[i] == '"') {
          closed = true;
          ++i;
          break;
        }
        ++i;
      }
      if (!closed) return std::nullopt;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    }
    // Words keep their quotes, and a closing quote ends the word even with no blank after it.
    words.push_back(line.substr(start, i - start));
  }
  return words;
}

Reply CommandTable::Run(const std::string& line) const {
  std::optional<Arguments> words = Split(line);
  if (!words) return Reply::Error("unterminated string in: " + Quote(line));
  if (words->empty()) return Reply::Error("empty command");
  const std::string name = words->front();
  auto it = handlers_.find(name);
  if (it == handlers_.end()) return Reply::Error("unknown command: " + Quote(name));
  // Handlers see the arguments alone: "echo hi" arrives as {"hi"}.
  words->erase(words->begin());
  try {
    return it->second(*words);
  } catch (const std::exception& e) {
    return Reply::Error(name + ": " + e.what());
  }
}

}  // namespace engine::driver
