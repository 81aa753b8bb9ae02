/*
 * Answers the driver's state command from a registry of named readers, filled on first use with
 * the shared fields of UserData and extended by RegisterStateField. A reader formats its field
 * when the command asks for it, so the reply shows the current value rather than the one at
 * registration.
 */
#include "core/state_command.h"

#include <map>
#include <nlohmann/json.hpp>

#include "core/user_data.h"
#include "engine/text/quote.h"

namespace mirumoa {
namespace {

using Fields = std::map<std::string, std::function<std::string()>>;

Fields& RegisteredFields() {
  // Built on the first call, so a field can be registered before the command is.
  static Fields fields = [] {
    Fields shared;
#define MIRUMOA_REGISTER_SHARED_FIELD(type, name, initial) \
  shared[#name] = [] { return StateText(UserData::name); };
    MIRUMOA_SHARED_STATE_FIELDS(MIRUMOA_REGISTER_SHARED_FIELD)
#undef MIRUMOA_REGISTER_SHARED_FIELD
    return shared;
  }();
  return fields;
}

}  // namespace

std::string StateText(bool value) {
  return value ? "true" : "false";
}

std::string StateText(int value) {
  return std::to_string(value);
}

std::string StateText(std::string_view value) {
  // No indent keeps the reply on one line, non-ASCII text stays unescaped, and invalid UTF-8 is
  // replaced where dump would otherwise throw.
  return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string StateText(MovieAction value) {
  return StateText(MovieActionText(value));
}

void RegisterStateField(const std::string& name, std::function<std::string()> read) {
  RegisteredFields()[name] = std::move(read);
}

void RegisterStateCommand(engine::driver::CommandTable& table) {
  table.Add("state", [](const engine::driver::Arguments& args) {
    if (args.size() != 1) return engine::driver::Reply::Error("usage: state FIELD");
    const Fields& fields = RegisteredFields();
    auto it = fields.find(args[0]);
    if (it == fields.end())
      return engine::driver::Reply::Error("unknown state field: " + engine::Quote(args[0]));
    return engine::driver::Reply::Ok(it->second());
  });
}

}  // namespace mirumoa
