#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace mirumoa {

// The game's one configuration file, "Config/GameConfig.json" among the assets: build-time values
// that are no business of the code (the outside links). Each section is read by its owner; an
// unknown section or field, a missing file or a malformed one is an error naming where.
//
//   {"links": {"androidStore": "https://…", …}}
std::optional<std::string> LoadGameConfig();

// The same from a parsed document; `where` names it in errors.
std::optional<std::string> ApplyGameConfig(const nlohmann::json& config, const std::string& where);

}  // namespace mirumoa
