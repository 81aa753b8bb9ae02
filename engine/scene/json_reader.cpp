/*
 * Reads parsed JSON one value at a time and turns a mismatch into a DataError that says where the
 * value stands. A reader points at a value it does not own; Find, Need, Entries and Items hand out
 * readers for nested values, with a longer path and the same wording. Text, Bool and Checked test
 * the value before converting it, and Expected words what was wrong with its shape. A reader
 * records the keys taken from it, so Done has to come after the last field is read.
 */
#include "engine/scene/json_reader.h"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {

using nlohmann::json;

constexpr size_t kBriefLength = 60;

// Appends value's text to out until out holds limit bytes; each level it enters writes a
// bracket first, so it never goes deeper than limit.
void WriteBrief(const json& value, std::string& out, size_t limit) {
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
    // The closing bracket is written even at the limit, so out can end slightly longer than limit;
    // BriefJson trims it.
    out += value.is_array() ? ']' : '}';
  } else if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    // The byte cut may split a UTF-8 character, and dump throws on broken UTF-8 by default; the
    // replace handler writes a substitute character instead.
    out += json(text.substr(0, limit)).dump(-1, ' ', false, json::error_handler_t::replace);
  } else {
    out += value.dump();
  }
}

// The longest prefix of at most limit bytes that does not end inside a UTF-8 sequence.
size_t Utf8Cut(const std::string& text, size_t limit) {
  // Past this test text[limit] exists, so the loop can look at the first byte left out. With limit
  // 60 and a two-byte character at bytes 59 and 60, byte 60 is a continuation byte and the cut
  // moves back to 59.
  if (text.size() <= limit) return text.size();
  size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return cut;
}

// Ten significant digits print the bounds of 32-bit integers in full, such as 2147483647, and
// leave no trailing zeros on small ones.
std::string Decimal(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", v);
  return text;
}

const json& Absent() {
  static const json nothing;
  return nothing;
}

}  // namespace

std::string BriefJson(const json& value) {
  std::string out;
  // One byte over the brief length is enough to tell a cut text from one that fits exactly: 60
  // bytes come back whole, 61 or more are cut and get the ellipsis.
  WriteBrief(value, out, kBriefLength + 1);
  if (out.size() <= kBriefLength) return out;
  out.resize(Utf8Cut(out, kBriefLength));
  return out + "…";
}

// Only the address of value is kept, so the JSON must outlive this reader and the readers taken
// from it.
JsonReader::JsonReader(const json& value, std::string where, JsonWording wording)
    : value_(&value), where_(std::move(where)), wording_(wording) {}

DataError JsonReader::Fail(const std::string& what) const {
  if (where_.empty()) return DataError(what);
  if (wording_ == JsonWording::kProperty) return DataError("property '" + where_ + "': " + what);
  return DataError(where_ + ": " + what);
}

DataError JsonReader::Expected(const std::string& expected) const {
  switch (wording_) {
    case JsonWording::kData:
      if (absent_) return DataError(where_ + " is missing");
      return DataError((where_.empty() ? "the file" : where_) + " should be " + expected +
                       ", not " + BriefJson(*value_));
    case JsonWording::kProperty:
      if (absent_) return DataError("property '" + where_ + "' is missing");
      return DataError("property '" + where_ + "' should be " + expected + ", not " +
                       BriefJson(*value_));
    case JsonWording::kConfiguration:
      if (absent_) return DataError(where_ + " is missing");
      return DataError((where_.empty() ? "the file" : where_) + " should be " + expected);
    // This wording has no separate message for a missing field: an absent "height" also reads as
    // not being a whole number.
    case JsonWording::kWindow:
      if (where_.empty()) return DataError("not a JSON object");
      return DataError("\"" + where_ + "\" is not " + expected);
  }
  return DataError(where_ + " should be " + expected);
}

std::string JsonReader::Child(const std::string& key) const {
  return where_.empty() ? key : where_ + "." + key;
}

const JsonReader& JsonReader::Object() const {
  if (absent_ || !value_->is_object()) throw Expected("an object");
  return *this;
}

bool JsonReader::Has(const std::string& key) const {
  return !absent_ && value_->is_object() && value_->contains(key);
}

// The returned reader starts with its own empty set of read keys. Marking the field here says
// nothing about the fields inside it, so a nested object needs its own Done.
std::optional<JsonReader> JsonReader::Find(const std::string& key) {
  Object();
  auto it = value_->find(key);
  if (it == value_->end()) return std::nullopt;
  read_.insert(key);
  return JsonReader(*it, Child(key), wording_);
}

JsonReader JsonReader::Need(const std::string& key) {
  if (std::optional<JsonReader> field = Find(key)) return std::move(*field);
  // Nothing is thrown yet: the reader carries the path, and the fault comes when a value is asked
  // of it. Has and IsNull answer false on it.
  JsonReader missing(Absent(), Child(key), wording_);
  missing.absent_ = true;
  return missing;
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::Entries() {
  Object();
  std::vector<std::pair<std::string, JsonReader>> entries;
  for (auto it = value_->begin(); it != value_->end(); ++it) {
    read_.insert(it.key());
    entries.emplace_back(it.key(), JsonReader(*it, Child(it.key()), wording_));
  }
  return entries;
}

// A value that is no object gives an empty set here, where Done throws.
std::set<std::string> JsonReader::Unread() const {
  std::set<std::string> unread;
  if (absent_ || !value_->is_object()) return unread;
  for (auto it = value_->begin(); it != value_->end(); ++it)
    if (!read_.count(it.key())) unread.insert(it.key());
  return unread;
}

void JsonReader::Done() const {
  Object();
  for (auto it = value_->begin(); it != value_->end(); ++it) {
    const std::string& key = it.key();
    if (read_.count(key)) continue;
    switch (wording_) {
      case JsonWording::kData:
        throw Fail("unknown field '" + key + "'");
      case JsonWording::kProperty:
        throw where_.empty() ? DataError("unknown property '" + key + "'")
                             : Fail("unknown field '" + key + "'");
      case JsonWording::kConfiguration:
        throw DataError(Child(key) + " is not a field of the configuration");
      case JsonWording::kWindow:
        throw Fail("unknown field \"" + key + "\"");
    }
  }
}

std::vector<JsonReader> JsonReader::Items() const {
  if (absent_ || !value_->is_array()) throw Expected("a list");
  std::vector<JsonReader> items;
  for (size_t i = 0; i < value_->size(); ++i)
    items.emplace_back((*value_)[i], where_ + "[" + std::to_string(i) + "]", wording_);
  return items;
}

// A wrong length and a wrong type give the same message: [1,2,3] read as "[x, y]" should be [x,
// y], not [1,2,3].
std::vector<JsonReader> JsonReader::Items(size_t count, const char* shape) const {
  if (absent_ || !value_->is_array() || value_->size() != count) throw Expected(shape);
  return Items();
}

std::string JsonReader::Text() const {
  if (absent_ || !value_->is_string()) throw Expected("a text");
  return value_->get<std::string>();
}

bool JsonReader::Bool() const {
  if (absent_ || !value_->is_boolean()) throw Expected("true or false");
  return value_->get<bool>();
}

double JsonReader::Checked(const Range& range) const {
  const char* kind = range.integral ? "a whole number" : "a number";
  if (absent_ || !value_->is_number()) throw Expected(kind);
  const double v = value_->get<double>();
  // The test is on the value, not its spelling, so 5.0 passes as a whole number and 2.5 does not.
  // NaN differs from itself, so without the isfinite check it would be reported here instead of as
  // out of range.
  if (std::isfinite(v) && range.integral && std::trunc(v) != v) throw Expected(kind);
  // Number casts the result straight to its type, which is defined only because the range was
  // checked here. For a range of 0 to 10, 12 fails with "a whole number from 0 to 10".
  if (std::isfinite(v) && v >= range.least && v <= range.most) return v;
  if (wording_ == JsonWording::kWindow) throw DataError("\"" + where_ + "\" is out of range");
  throw Expected(std::string(kind) + " from " + Decimal(range.least) + " to " +
                 Decimal(range.most));
}

}  // namespace engine
