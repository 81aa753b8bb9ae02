#pragma once

#include <string>

namespace engine {

// The device's preferred language as an English name ("Japanese", "English", ...), or
// "Unknown".
std::string SystemLanguage();

// "ja" → "Japanese"; an unknown code gives "Unknown".
std::string LanguageName(const std::string& code);

}  // namespace engine
