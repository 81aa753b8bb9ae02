#pragma once

#include <string>

namespace mirumoa {

// The outside pages the menu, the ending and the review popup open. The addresses are build
// configuration (the game's configuration file, core/game_config.h), read once at start-up.
struct Links {
  std::string androidStore;
  std::string iosStore;
  std::string androidDeveloper;
  std::string iosDeveloper;
  std::string social;
  std::string privacyPolicyJapanese;
  std::string privacyPolicyOther;
};

class URL {
 public:
  static Links BuiltIn();
  static void Configure(Links links);
  static const Links& Configured();

  static std::string GetStoreURL();
  static std::string OtherAppURL();
  static std::string GetTwitterURL();
  static std::string PrivacyPolicyURL();
};

// Opens an outside page in the device's browser or store (only web links are opened).
void OpenURL(const std::string& url);

}  // namespace mirumoa
