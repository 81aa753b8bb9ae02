#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

// What one preference key holds: a 32-bit signed integer or a text, never both.
using PreferenceValue = std::variant<int32_t, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

}  // namespace engine
