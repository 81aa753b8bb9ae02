/*
 * Turns the JSON values of one component into typed optionals, and colours into and out of hex
 * text. Each getter asks the shared reader for its key and returns nothing when the key is absent,
 * so a component can keep its default. Unread tells something useful only once the component has
 * asked for all it knows.
 */
#include "engine/scene/properties.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/scene/named_colours.h"

namespace engine {

std::optional<float> Properties::Float(const std::string& key) {
  if (auto v = reader_.Find(key)) return v->Number<float>();
  return std::nullopt;
}

std::optional<int> Properties::Int(const std::string& key) {
  if (auto v = reader_.Find(key)) return v->Number<int>();
  return std::nullopt;
}

std::optional<bool> Properties::Bool(const std::string& key) {
  if (auto v = reader_.Find(key)) return v->Bool();
  return std::nullopt;
}

std::optional<std::string> Properties::String(const std::string& key) {
  if (auto v = reader_.Find(key)) return v->Text();
  return std::nullopt;
}

std::optional<Vec2> Properties::Vector2(const std::string& key) {
  auto v = reader_.Find(key);
  if (!v) return std::nullopt;
  std::vector<float> xy = v->Numbers<float>(2, "[x, y]");
  return Vec2{xy[0], xy[1]};
}

std::optional<Vec3> Properties::Vector3(const std::string& key) {
  auto v = reader_.Find(key);
  if (!v) return std::nullopt;
  // An array of two gets z = 0, so [3, 4] becomes (3, 4, 0); anything else is held to three
  // numbers.
  const size_t count = v->Json().is_array() && v->Json().size() == 2 ? 2 : 3;
  std::vector<float> xyz = v->Numbers<float>(count, "[x, y, z]");
  return Vec3{xyz[0], xyz[1], count == 3 ? xyz[2] : 0.f};
}

std::optional<Color> Properties::Colour(const std::string& key) {
  auto v = reader_.Find(key);
  if (!v) return std::nullopt;
  const char* shape = "a colour \"#rrggbbaa\", a palette name or [r, g, b, a]";
  if (v->Json().is_string()) {
    const std::string text = v->Text();
    if (auto c = ParseHexColor(text)) return c;
    if (auto c = NamedColours::Find(text)) return c;
    // "dawn" is reported as an unknown name, but "#ff00" as a wrong shape, since no registered
    // name starts with '#'.
    if (!text.empty() && text[0] != '#')
      throw DataError("property '" + key + "': no colour named '" + text + "'");
    throw DataError("property '" + key + "' should be " + shape + ", not " + BriefJson(v->Json()));
  }
  std::vector<float> rgba = v->Numbers<float>(4, shape);
  return Color{rgba[0], rgba[1], rgba[2], rgba[3]};
}

std::set<std::string> Properties::Unread() const {
  std::set<std::string> unread = reader_.Unread();
  unread.erase("type");
  return unread;
}

std::optional<Color> ParseHexColor(const std::string& text) {
  if (text.size() != 9 || text[0] != '#') return std::nullopt;
  float channels[4];
  for (int i = 0; i < 4; ++i) {
    int value = 0;
    for (int j = 0; j < 2; ++j) {
      char ch = static_cast<char>(std::tolower(static_cast<unsigned char>(text[1 + 2 * i + j])));
      int digit = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0'
                  : (ch >= 'a' && ch <= 'f')                   ? ch - 'a' + 10
                                                               : -1;
      if (digit < 0) return std::nullopt;
      // For "80" this gives 8 * 16 + 0 = 128, and the channel becomes 128 / 255, about 0.502.
      value = value * 16 + digit;
    }
    channels[i] = value / 255.f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string HexColor(Color color) {
  auto channel = [](float v) {
    // Clamping keeps each channel at two digits, so the text fits its ten bytes: '#', eight digits
    // and the closing zero.
    return static_cast<unsigned>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
  };
  char text[10];
  std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", channel(color.r), channel(color.g),
                channel(color.b), channel(color.a));
  return text;
}

}  // namespace engine
