#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace mirumoa {

// The outside pages the menu, the ending and the review popup open. The addresses are build
// configuration (the "links" section of the game's configuration file), read once at start-up.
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
  // The "links" section: every field given, each a web link; the error names the field
  // (".social: not a web link"), empty when the section is good.
  struct Parsed {
    Links links;
    std::string error;
  };
  static Parsed FromConfig(const nlohmann::json& section);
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
