/*
 * Registers driver commands that read and edit a preference store as lines of text. Each handler
 * checks its argument count first, then parses its value, and calls the store only once both have
 * passed, so a refused command changes nothing. Texts travel as JSON strings in both directions,
 * which keeps quotes and line breaks inside a single line.
 */
#include "engine/save/save_commands.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/text/quote.h"

namespace engine {
namespace {

using driver::Arguments;
using driver::Reply;

// Stored texts may hold bytes that are not UTF-8; the driver still gets one readable line.
std::string JsonText(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<int32_t> ParseInt(const std::string& text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  // from_chars skips no spaces and takes no plus sign. It reports 2147483648 as out of range, and
  // on "1.5" it stops at the point, so stop != end refuses the rest.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<std::string> ParseJsonString(const std::string& text) {
  // With exceptions off, malformed input gives a discarded value, which is_string() refuses just
  // as it does a valid non-string such as 12.
  const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (!parsed.is_string()) return std::nullopt;
  return parsed.get<std::string>();
}

}  // namespace

// The handlers keep a reference to the store, so it must outlive their last use through the table.
void RegisterSaveCommands(driver::CommandTable& table, PreferenceStore& store) {
  table.Add("get", [&store](const Arguments& args) {
    if (args.size() != 1) return Reply::Error("usage: get KEY");
    const std::optional<PreferenceValue> value = store.Get(args[0]);
    if (!value) return Reply::Ok("absent");
    if (const auto* number = std::get_if<int32_t>(&*value)) {
      return Reply::Ok("int " + std::to_string(*number));
    }
    return Reply::Ok("text " + JsonText(std::get<std::string>(*value)));
  });
  table.Add("set-int", [&store](const Arguments& args) {
    if (args.size() != 2) return Reply::Error("usage: set-int KEY N");
    const std::optional<int32_t> value = ParseInt(args[1]);
    if (!value) return Reply::Error("set-int: not a 32-bit integer: " + Quote(args[1]));
    store.SetInt(args[0], *value);
    return Reply::Ok();
  });
  table.Add("set-text", [&store](const Arguments& args) {
    if (args.size() != 2) return Reply::Error("usage: set-text KEY \"TEXT\"");
    const std::optional<std::string> value = ParseJsonString(args[1]);
    if (!value)
      return Reply::Error("set-text: expected a JSON string in quotes: " + Quote(args[1]));
    store.SetText(args[0], *value);
    return Reply::Ok();
  });
  table.Add("delete", [&store](const Arguments& args) {
    if (args.size() != 1) return Reply::Error("usage: delete KEY");
    store.DeleteKey(args[0]);
    return Reply::Ok();
  });
  table.Add("wipe", [&store](const Arguments& args) {
    if (!args.empty()) return Reply::Error("usage: wipe");
    store.DeleteAll();
    return Reply::Ok();
  });
}

}  // namespace engine
