/*
 * Reads the game's JSON configuration into a local Read and, once all of it has passed, hands the
 * links to URL and the ad identifiers to a store of its own. Load turns an unreadable file, bad
 * JSON or a wrong field into a text for the caller. Until a Load succeeds or SetAds is called, Ads
 * gives empty identifiers.
 */
#include "core/game_config.h"

#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/device/asset_path.h"
#include "engine/scene/json_reader.h"

namespace mirumoa {
namespace {

using nlohmann::json;

// Both halves wait here until the whole file is read, so a fault under "AdController" cannot leave
// new links beside old ad identifiers.
struct Read {
  Links links;
  AdIdentifiers ads;
};

// The object at `key`, to be read field by field.
engine::JsonReader Object(engine::JsonReader& parent, const std::string& key) {
  engine::JsonReader object = parent.Need(key);
  object.Object();
  return object;
}

// An object of texts, each into its member of `into`.
template <typename T>
void ReadTexts(engine::JsonReader& parent, const std::string& key,
               std::initializer_list<std::pair<const char*, std::string T::*>> fields, T& into) {
  engine::JsonReader object = Object(parent, key);
  // Each pair ties a key to a member pointer: {"iOS", &Links::iosStore} puts the text at "iOS"
  // into into.iosStore.
  for (auto [name, member] : fields) into.*member = object.Need(name).Text();
  object.Done();
}

Read Parse(const json& file) {
  Read r;
  // The root's path is empty, so paths in faults begin with the first key, as in
  // URL.GetTwitterURL.
  engine::JsonReader root(file, "", engine::JsonWording::kConfiguration);
  root.Object();
  engine::JsonReader url = Object(root, "URL");
  ReadTexts<Links>(url, "GetStoreURL",
                   {{"Android", &Links::androidStore}, {"iOS", &Links::iosStore}}, r.links);
  ReadTexts<Links>(url, "OtherAppURL",
                   {{"Android", &Links::androidDeveloper}, {"iOS", &Links::iosDeveloper}}, r.links);
  r.links.social = url.Need("GetTwitterURL").Text();
  ReadTexts<Links>(
      url, "PrivacyPolicyURL",
      {{"Japanese", &Links::privacyPolicyJapanese}, {"other", &Links::privacyPolicyOther}},
      r.links);
  // Done refuses keys that were not asked for, so it has to follow the last read from its object;
  // an extra "Shop" under "URL" fails here.
  url.Done();

  engine::JsonReader ads = Object(root, "AdController");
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

AdIdentifiers& StoredAds() {
  // Built on first use with empty texts. Ads returns a reference to this one object, so a
  // reference held across SetAds shows the new values.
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
  // With exceptions off, a syntax fault yields a discarded value, which must be caught before
  // Parse reads it.
  json parsed = json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) return name + ": is not valid JSON";
  try {
    Read read = Parse(parsed);
    URL::Configure(std::move(read.links));
    SetAds(std::move(read.ads));
  } catch (const engine::DataError& fault) {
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
