/*
 * Chooses the outside pages from one process-wide Links value and hands addresses to the device.
 * The value starts as BuiltIn on first use and Configure replaces it whole, so the getters also
 * work before a configuration is loaded.
 */
#include "core/url.h"

#include "core/initializer_state.h"
#include "engine/device/links.h"
#include "engine/device/services.h"

namespace mirumoa {
namespace {

Links& Stored() {
  static Links links = URL::BuiltIn();
  return links;
}

}  // namespace

Links URL::BuiltIn() {
  return {.androidStore = "https://mirumoa.example/store/android",
          .iosStore = "https://mirumoa.example/store/ios",
          .androidDeveloper = "https://mirumoa.example/apps/android",
          .iosDeveloper = "https://mirumoa.example/apps/ios",
          .social = "https://mirumoa.example/social",
          .privacyPolicyJapanese = "https://mirumoa.example/privacy/ja",
          .privacyPolicyOther = "https://mirumoa.example/privacy/en"};
}

void URL::Configure(Links links) {
  Stored() = std::move(links);
}
// Refers to the stored value itself, so a later Configure shows through a reference kept from
// here.
const Links& URL::Configured() {
  return Stored();
}

std::string URL::GetStoreURL() {
  // Only iOS takes the other branch; Auto and Editor would get the Android page too.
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
  // Compares the exact name at the time of the call: "Japanese" gets the Japanese page, "japanese"
  // the other one.
  return InitializerState::language == "Japanese" ? Stored().privacyPolicyJapanese
                                                  : Stored().privacyPolicyOther;
}

void OpenURL(const std::string& url) {
  // Does nothing on a device without a link service.
  if (auto* links = engine::Device().links) links->Open(url);
}

}  // namespace mirumoa
