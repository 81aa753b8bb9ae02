#include "core/url.h"

#include "core/initializer_state.h"
#include "engine/device/links.h"
#include "engine/device/services.h"

namespace mirumoa {
namespace {

Links& Stored() {
  static Links links;
  return links;
}

struct Field {
  const char* name;
  std::string Links::*member;
};

constexpr Field kFields[] = {
    {"androidStore", &Links::androidStore},
    {"iosStore", &Links::iosStore},
    {"androidDeveloper", &Links::androidDeveloper},
    {"iosDeveloper", &Links::iosDeveloper},
    {"social", &Links::social},
    {"privacyPolicyJapanese", &Links::privacyPolicyJapanese},
    {"privacyPolicyOther", &Links::privacyPolicyOther},
};

}  // namespace

URL::Parsed URL::FromConfig(const nlohmann::json& section) {
  Parsed parsed;
  if (!section.is_object()) {
    parsed.error = ": must be an object";
    return parsed;
  }
  for (const auto& [key, value] : section.items()) {
    bool known = false;
    for (const Field& f : kFields) known |= key == f.name;
    if (!known) {
      parsed.error = ": unknown field \"" + key + "\"";
      return parsed;
    }
  }
  for (const Field& f : kFields) {
    auto it = section.find(f.name);
    if (it == section.end()) {
      parsed.error = std::string(".") + f.name + ": missing";
      return parsed;
    }
    if (!it->is_string() || !engine::IsWebLink(it->get<std::string>())) {
      parsed.error = std::string(".") + f.name + ": not a web link (http or https)";
      return parsed;
    }
    parsed.links.*f.member = it->get<std::string>();
  }
  return parsed;
}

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

void OpenURL(const std::string& url) {
  if (auto* links = engine::Device().links) links->Open(url);
}

}  // namespace mirumoa
