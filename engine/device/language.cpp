/*
 * Maps two-letter language codes to English names and applies that to the first locale SDL
 * reports.
 */
#include "engine/device/language.h"

#include <SDL.h>

#include <map>

namespace engine {

std::string LanguageName(const std::string& code) {
  static const std::map<std::string, std::string> names = {
      {"ja", "Japanese"},   {"en", "English"},    {"zh", "Chinese"},    {"ko", "Korean"},
      {"fr", "French"},     {"de", "German"},     {"es", "Spanish"},    {"it", "Italian"},
      {"pt", "Portuguese"}, {"ru", "Russian"},    {"nl", "Dutch"},      {"sv", "Swedish"},
      {"th", "Thai"},       {"vi", "Vietnamese"}, {"id", "Indonesian"}, {"ar", "Arabic"}};
  // The match is exact: "en" is found, while "EN" or "en-US" gives "Unknown".
  auto it = names.find(code);
  return it == names.end() ? "Unknown" : it->second;
}

std::string SystemLanguage() {
  std::string name = "Unknown";
  // SDL returns null when it cannot tell; otherwise the list is one allocation the caller frees.
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) name = LanguageName(locales[0].language);
    SDL_free(locales);
  }
  return name;
}

}  // namespace engine
