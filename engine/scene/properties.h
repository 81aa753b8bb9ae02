#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/math/vec.h"

namespace engine {

// A fault in a data file (scene or template). Its message names what is wrong; the loader adds
// the file's name.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value as a message shows it: its JSON text, cut to a few dozen characters with "…" after.
// Reads no further into the value than the text it writes, so a value of any size or depth is
// cheap and safe to describe.
std::string BriefJson(const nlohmann::json& value);

// The properties a data file gives one component. Getters throw DataError on a value of the
// wrong shape; keys nobody read are reported by the loader as unknown properties.
class Properties {
 public:
  explicit Properties(const nlohmann::json& values) : values_(values) {}

  bool Has(const std::string& key) const { return values_.contains(key); }

  std::optional<float> Float(const std::string& key);
  std::optional<int> Int(const std::string& key);
  std::optional<bool> Bool(const std::string& key);
  std::optional<std::string> String(const std::string& key);
  std::optional<Vec2> Vector2(const std::string& key);
  std::optional<Vec3> Vector3(const std::string& key);
  // "#rrggbbaa" text or [r, g, b, a] with channels 0..1.
  std::optional<Color> Colour(const std::string& key);
  // Any JSON value, for components that read structured properties.
  std::optional<nlohmann::json> Raw(const std::string& key);

  // Keys present but never read.
  std::set<std::string> Unread() const;

 private:
  const nlohmann::json* Take(const std::string& key);

  const nlohmann::json& values_;
  std::set<std::string> read_;
};

// Parses "#rrggbbaa" (eight hexadecimal digits); nothing for any other text.
std::optional<Color> ParseHexColor(const std::string& text);
// "#rrggbbaa" in lower case, each channel rounded to the nearest of 256 steps.
std::string HexColor(Color color);

}  // namespace engine
