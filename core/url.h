#pragma once

#include <string>

namespace mirumoa {

// The outside pages the menu, the ending and the review popup open. The addresses are
// configuration: built in (URL::BuiltIn, placeholders on a reserved domain until the real pages
// exist) until a configuration file among the assets replaces them through Configure.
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

}  // namespace mirumoa
