/*
 * Gives components typed access to the JSON values of one data file entry and describes faulty
 * values briefly for error messages. The getters go through Take, which records the key as read.
 * They return nothing for an absent key, and the typed ones throw a DataError for a value of the
 * wrong shape. Unread lists what is left over, so it has to be asked after the reads. Colours
 * convert to and from eight hexadecimal digits.
 */
#include "engine/scene/properties.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

constexpr size_t kBriefLength = 60;

DataError Wrong(const std::string& key, const char* expected, const nlohmann::json& value) {
  return DataError("property '" + key + "' should be " + expected + ", not " + BriefJson(value));
}

// Appends value's text to out until out holds limit bytes; each level it enters writes a
// bracket first, so it never goes deeper than limit.
void WriteBrief(const nlohmann::json& value, std::string& out, size_t limit) {
  if (out.size() >= limit) return;
  if (value.is_array() || value.is_object()) {
    out += value.is_array() ? '[' : '{';
    bool first = true;
    for (auto it = value.begin(); it != value.end() && out.size() < limit; ++it) {
      if (!first) out += ',';
      first = false;
      if (value.is_object()) {
        WriteBrief(it.key(), out, limit);
        out += ':';
      }
      WriteBrief(*it, out, limit);
    }
    // May run past the limit, by one closing bracket per open level; BriefJson cuts that off.
    out += value.is_array() ? ']' : '}';
  } else if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    // Cut before it is dumped, so a huge string costs no more than limit bytes. The cut may split
    // a UTF-8 character, on which a strict dump would throw; this handler writes a replacement
    // character instead.
    out += nlohmann::json(text.substr(0, limit))
               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  } else {
    out += value.dump();
  }
}

// The longest prefix of at most limit bytes that does not end inside a UTF-8 sequence.
size_t Utf8Cut(const std::string& text, size_t limit) {
  if (text.size() <= limit) return text.size();
  // text[cut] is the first byte left out. While it is a continuation byte the cut moves back: for
  // a two-byte character at 59 and 60, a limit of 60 becomes 59.
  size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return cut;
}

std::optional<float> AsFloat(const nlohmann::json& v) {
  if (!v.is_number()) return std::nullopt;
  return v.get<float>();
}

}  // namespace

std::string BriefJson(const nlohmann::json& value) {
  std::string out;
  // One byte more than is shown tells a text of exactly 60 bytes, returned whole, from a longer
  // one that needs the cut.
  WriteBrief(value, out, kBriefLength + 1);
  if (out.size() <= kBriefLength) return out;
  out.resize(Utf8Cut(out, kBriefLength));
  return out + "…";
}

const nlohmann::json* Properties::Take(const std::string& key) {
  auto it = values_.find(key);
  if (it == values_.end()) return nullptr;
  // Marked before the type is looked at. The pointer returned leads into the caller's JSON, which
  // must outlive this object.
  read_.insert(key);
  return &*it;
}

std::optional<float> Properties::Float(const std::string& key) {
  const nlohmann::json* v = Take(key);
  if (!v) return std::nullopt;
  if (auto f = AsFloat(*v)) return f;
  throw Wrong(key, "a number", *v);
}

std::optional<int> Properties::Int(const std::string& key) {
  const nlohmann::json* v = Take(key);
  if (!v) return std::nullopt;
  // A number written as 3.0 is refused too, since the JSON library stores it as floating point.
  if (!v->is_number_integer()) throw Wrong(key, "a whole number", *v);
  return v->get<int>();
}

std::optional<bool> Properties::Bool(const std::string& key) {
  const nlohmann::json* v = Take(key);
  if (!v) return std::nullopt;
  if (!v->is_boolean()) throw Wrong(key, "true or false", *v);
  return v->get<bool>();
}

std::optional<std::string> Properties::String(const std::string& key) {
  const nlohmann::json* v = Take(key);
  if (!v) return std::nullopt;
  if (!v->is_string()) throw Wrong(key, "a text", *v);
  return v->get<std::string>();
}

std::optional<Vec2> Properties::Vector2(const std::string& key) {
  const nlohmann::json* v = Take(key);
  if (!v) return std::nullopt;
  if (v->is_array() && v->size() == 2) {
    auto x = AsFloat((*v)[0]), y = AsFloat((*v)[1]);
    if (x && y) return Vec2{*x, *y};
  }
  throw Wrong(key, "[x, y]", *v);
}

std::optional<Vec3> Properties::Vector3(const std::string& key) {
  const nlohmann::json* v = Take(key);
  if (!v) return std::nullopt;
  if (v->is_array() && (v->size() == 2 || v->size() == 3)) {
    auto x = AsFloat((*v)[0]), y = AsFloat((*v)[1]);
    // Two elements are enough: [2, 3] gives z = 0.
    auto z = v->size() == 3 ? AsFloat((*v)[2]) : std::optional<float>(0.f);
    if (x && y && z) return Vec3{*x, *y, *z};
  }
  throw Wrong(key, "[x, y, z]", *v);
}

std::optional<Color> Properties::Colour(const std::string& key) {
  const nlohmann::json* v = Take(key);
  if (!v) return std::nullopt;
  if (v->is_string()) {
    if (auto c = ParseHexColor(v->get<std::string>())) return c;
  } else if (v->is_array() && v->size() == 4) {
    auto r = AsFloat((*v)[0]), g = AsFloat((*v)[1]), b = AsFloat((*v)[2]), a = AsFloat((*v)[3]);
    if (r && g && b && a) return Color{*r, *g, *b, *a};
  }
  throw Wrong(key, "a colour \"#rrggbbaa\" or [r, g, b, a]", *v);
}

std::optional<nlohmann::json> Properties::Raw(const std::string& key) {
  const nlohmann::json* v = Take(key);
  if (!v) return std::nullopt;
  // Take marked only the outer key, so unknown fields inside the value are for the caller to find.
  return *v;
}

std::set<std::string> Properties::Unread() const {
  std::set<std::string> unread;
  // The loader reads "type" directly and not through a getter, so it would otherwise be reported
  // for each component.
  for (auto it = values_.begin(); it != values_.end(); ++it)
    if (!read_.count(it.key()) && it.key() != "type") unread.insert(it.key());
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
      value = value * 16 + digit;
    }
    // The digits "80" give 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
    channels[i] = value / 255.f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string HexColor(Color color) {
  auto channel = [](float v) {
    // Clamping keeps each channel to two digits, so the text with '#' and the terminator fits the
    // ten bytes. 0.5 gives 127.5, which rounds to 128, "80".
    return static_cast<unsigned>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
  };
  char text[10];
  std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", channel(color.r), channel(color.g),
                channel(color.b), channel(color.a));
  return text;
}

}  // namespace engine
