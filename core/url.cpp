#include "core/url.h"

#include "core/initializer_state.h"

namespace mirumoa {
namespace {

Links& Stored() {
  static Links links;
  return links;
}

}  // namespace

void URL::Configure(Links links) {
  Stored() = std::move(links);
}
const Links& URL::Configured() {
  return Stored();
}

std::string URL::GetStoreURL() {
  return InitializerState::platformMode == PlatformMode::iOS ? Stored().iosStore
                                                             : Stored().androidStore;
}

std::string URL::OtherAppURL() {
  return InitializerState::platformMode == PlatformMode::iOS ? Stored().iosDeveloper
                                                             : Stored().androidDeveloper;
}

std::string URL::GetTwitterURL() {
  return Stored().social;
}

std::string URL::PrivacyPolicyURL() {
  return InitializerState::language == "Japanese" ? Stored().privacyPolicyJapanese
                                                  : Stored().privacyPolicyOther;
}

}  // namespace mirumoa
