#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "engine/math/vec.h"
#include "engine/scene/json_reader.h"

namespace engine {

// The properties a data file gives one component, read by the one strict reader. Getters throw
// DataError on a value of the wrong shape; keys nobody read are reported by the loader as unknown
// properties.
class Properties {
 public:
  explicit Properties(const nlohmann::json& values) : reader_(values, "", JsonWording::kProperty) {}

  bool Has(const std::string& key) const { return reader_.Has(key); }

  std::optional<float> Float(const std::string& key);
  std::optional<int> Int(const std::string& key);
  std::optional<bool> Bool(const std::string& key);
  std::optional<std::string> String(const std::string& key);
  std::optional<Vec2> Vector2(const std::string& key);
  std::optional<Vec3> Vector3(const std::string& key);
  // "#rrggbbaa" text, a name registered with NamedColours, or [r, g, b, a] with channels 0..1.
  std::optional<Color> Colour(const std::string& key);
  // A structured property, to be read by the reader's own rules (its messages name the path
  // inside the property: 'clips.Show.tracks[0].target').
  std::optional<JsonReader> Field(const std::string& key) { return reader_.Find(key); }

  // Keys present but never read ("type" names the component and is no property).
  std::set<std::string> Unread() const;

 private:
  JsonReader reader_;
};

// Parses "#rrggbbaa" (eight hexadecimal digits); nothing for any other text.
std::optional<Color> ParseHexColor(const std::string& text);
// "#rrggbbaa" in lower case, each channel rounded to the nearest of 256 steps.
std::string HexColor(Color color);

}  // namespace engine
