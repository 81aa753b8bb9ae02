#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/save_keys.h"
#include "engine/driver/command_table.h"

namespace mirumoa {

// How the "state" command prints a field: bools true/false, ints in decimal, texts as JSON strings.
std::string StateText(bool value);
std::string StateText(int value);
std::string StateText(std::string_view value);
// The pending video as its text: "grow1", ..., "" when none.
std::string StateText(MovieAction value);
// Without this a string literal would print as the bool true.
inline std::string StateText(const char* value) {
  return StateText(std::string_view(value));
}

// Adds (or replaces) a field the "state" command can read; read answers the formatted value. The
// shared state of UserData is registered from the start.
void RegisterStateField(const std::string& name, std::function<std::string()> read);

// "state FIELD" answers "ok VALUE", or an error for a field nobody registered.
void RegisterStateCommand(engine::driver::CommandTable& table);

}  // namespace mirumoa
