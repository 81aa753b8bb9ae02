/*
 * Turns the JSON configuration into links and ad identifiers, all or nothing. Load reads the whole
 * file, Parse walks it with one Fields per object, and a Fault thrown at any depth unwinds to
 * Load, which makes it the returned text. The parsed values gather in a Read and reach URL and the
 * stored ads only after the last check has passed, so a failing load leaves the earlier settings
 * in place.
 */
#include "core/game_config.h"

#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/device/asset_path.h"

namespace mirumoa {
namespace {

using nlohmann::json;

// Thrown for a document of the wrong shape and caught in Load. Its text begins with the field's
// path, and Load puts the file name in front.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads one object of the file, field by field; what is left over is an unknown field.
class Fields {
 public:
  Fields(const json& object, std::string path) : object_(object), path_(std::move(path)) {
    if (!object_.is_object()) throw Fault(Where() + "should be an object");
  }
  // After the last field: anything not read is not a field of the configuration.
  void Done() const {
    for (const auto& [key, value] : object_.items())
      if (!read_.count(key)) throw Fault(Where(key) + "is not a field of the configuration");
  }

  // Notes the key as read, which is how Done later tells known fields from strangers. The result
  // refers into the parsed document.
  const json& Take(const std::string& key) {
    read_.insert(key);
    auto it = object_.find(key);
    if (it == object_.end()) throw Fault(Where(key) + "is missing");
    return *it;
  }
  std::string Text(const std::string& key) {
    const json& value = Take(key);
    if (!value.is_string()) throw Fault(Where(key) + "should be a text");
    return value.get<std::string>();
  }
  // The child carries the longer path, so a fault two levels down reads "URL.GetStoreURL.iOS is
  // missing".
  Fields Object(const std::string& key) { return Fields(Take(key), Path(key)); }

 private:
  std::string Path(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }
  // Ends in a space so that callers can append the rest of the sentence. The root has an empty
  // path and is called "the file".
  std::string Where(const std::string& key = {}) const {
    const std::string at = key.empty() ? path_ : Path(key);
    return at.empty() ? "the file " : at + " ";
  }

  // A reference, not a copy: the parsed document must outlive the Fields made from it.
  const json& object_;
  std::string path_;
  std::set<std::string> read_;
};

struct Read {
  Links links;
  AdIdentifiers ads;
};

// An object of texts, each into its member of `into`.
template <typename T>
void ReadTexts(Fields& parent, const std::string& key,
               std::initializer_list<std::pair<const char*, std::string T::*>> fields, T& into) {
  Fields object = parent.Object(key);
  for (auto [name, member] : fields) into.*member = object.Text(name);
  // Runs once the listed texts have been taken. A misspelt name is therefore reported as the
  // missing field, not as the unknown one.
  object.Done();
}

Read Parse(const json& file) {
  Read r;
  Fields root(file, "");
  Fields url = root.Object("URL");
  ReadTexts<Links>(url, "GetStoreURL",
                   {{"Android", &Links::androidStore}, {"iOS", &Links::iosStore}}, r.links);
  ReadTexts<Links>(url, "OtherAppURL",
                   {{"Android", &Links::androidDeveloper}, {"iOS", &Links::iosDeveloper}}, r.links);
  r.links.social = url.Text("GetTwitterURL");
  ReadTexts<Links>(
      url, "PrivacyPolicyURL",
      {{"Japanese", &Links::privacyPolicyJapanese}, {"other", &Links::privacyPolicyOther}},
      r.links);
  // Has to follow the last read from this object, since a field not yet taken would be rejected as
  // unknown.
  url.Done();

  Fields ads = root.Object("AdController");
  ReadTexts<AdIdentifiers>(ads, "main",
                           {{"appId", &AdIdentifiers::appId},
                            {"bottomBanner", &AdIdentifiers::bottomBanner},
                            {"rectangleBanner", &AdIdentifiers::rectangleBanner},
                            {"rewardedVideo", &AdIdentifiers::rewardedVideo}},
                           r.ads);
  ReadTexts<AdIdentifiers>(ads, "second",
                           {{"publisherId", &AdIdentifiers::publisherId},
                            {"mediaId", &AdIdentifiers::mediaId},
                            {"bannerSpotId", &AdIdentifiers::bannerSpotId},
                            {"fullScreenSpotId", &AdIdentifiers::fullScreenSpotId}},
                           r.ads);
  ads.Done();
  root.Done();
  return r;
}

// Built on first use, so Ads can be called before a successful Load and then gives empty
// identifiers.
AdIdentifiers& StoredAds() {
  static AdIdentifiers ads;
  return ads;
}

}  // namespace

std::optional<std::string> GameConfig::Load() {
  return Load(engine::AssetRoot() / kResourcePath);
}

std::optional<std::string> GameConfig::Load(const std::filesystem::path& file) {
  const std::string name = file.string();
  std::ifstream in(file, std::ios::binary);
  if (!in) return name + ": cannot be read";
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, a syntax error comes back as a discarded value, which keeps it apart from
  // the Fault of a well-formed file with wrong fields.
  json parsed = json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) return name + ": is not valid JSON";
  try {
    Read read = Parse(parsed);
    URL::Configure(std::move(read.links));
    SetAds(std::move(read.ads));
  } catch (const Fault& fault) {
    return name + ": " + fault.what();
  }
  return std::nullopt;
}

const AdIdentifiers& GameConfig::Ads() {
  return StoredAds();
}

void GameConfig::SetAds(AdIdentifiers ads) {
  StoredAds() = std::move(ads);
}

}  // namespace mirumoa
