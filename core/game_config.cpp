#include "core/game_config.h"

#include <fstream>

#include "core/url.h"
#include "engine/device/asset_path.h"

namespace mirumoa {
namespace {

constexpr const char* kConfigPath = "Config/GameConfig";

}  // namespace

std::optional<std::string> ApplyGameConfig(const nlohmann::json& config, const std::string& where) {
  if (!config.is_object()) return where + ": the configuration must be an object";
  bool sawLinks = false;
  for (const auto& [section, value] : config.items()) {
    if (section == "links") {
      auto links = URL::FromConfig(value);
      if (!links.error.empty()) return where + ": links" + links.error;
      URL::Configure(links.links);
      sawLinks = true;
    } else {
      return where + ": unknown section \"" + section + "\"";
    }
  }
  if (!sawLinks) return where + ": no \"links\" section";
  return std::nullopt;
}

std::optional<std::string> LoadGameConfig() {
  std::optional<std::filesystem::path> file = engine::ResolveAsset(kConfigPath, {".json"});
  if (!file) return std::string(kConfigPath) + ".json: missing among the assets";
  std::ifstream in(*file);
  nlohmann::json config = nlohmann::json::parse(in, nullptr, false);
  if (config.is_discarded()) return file->string() + ": not valid JSON";
  return ApplyGameConfig(config, file->string());
}

}  // namespace mirumoa
