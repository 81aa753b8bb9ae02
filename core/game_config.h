#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/url.h"

namespace mirumoa {

// The identifiers the two ad networks issued to the game.
struct AdIdentifiers {
  // The main network.
  std::string appId;
  std::string bottomBanner;
  std::string rectangleBanner;
  std::string rewardedVideo;
  // The second network.
  std::string publisherId;
  std::string mediaId;
  std::string bannerSpotId;
  std::string fullScreenSpotId;
};

// The game's one configuration file, "Config/game.json" among the assets: the outside links
// (read through URL) and the ad identifiers (read by the ad controller). Every field must be
// there and no other; a fault is reported with the file and the field's path.
class GameConfig {
 public:
  static constexpr const char* kResourcePath = "Config/game.json";

  // Reads the file below the asset root and, when it is sound, configures URL and the ads.
  // Returns what is wrong with it; then nothing was changed.
  static std::optional<std::string> Load();
  static std::optional<std::string> Load(const std::filesystem::path& file);

  static const AdIdentifiers& Ads();
  static void SetAds(AdIdentifiers ads);
};

}  // namespace mirumoa
