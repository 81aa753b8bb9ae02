#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// A fault in a data file (scene, template, skeleton, configuration). Its message names where in
// the file the fault is; whoever knows the file's name puts it in front.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value as a message shows it: its JSON text, cut to a few dozen characters with "…" after.
// Reads no further into the value than the text it writes, so a value of any size or depth is
// cheap and safe to describe.
std::string BriefJson(const nlohmann::json& value);

// How messages word a fault. The rules are the same for every file; the words are the ones each
// kind of file has always given, since players, logs and tools read them.
enum class JsonWording {
  kData,           // bones[1].rotation should be a number, not "a"; bones[1]: unknown field 'x'
  kProperty,       // property 'tag' should be a text, not 5 (the loader names object and type)
  kConfiguration,  // URL.GetStoreURL.iOS is missing; URL.x is not a field of the configuration
  kWindow,         // "height" is not a whole number; unknown field "z"
};

// The one way a file's JSON is read: a value and where it is (a path such as
// "URL.GetStoreURL" or "clips.Show.tracks[0]"), read field by field. Every fault throws a
// DataError naming that path. An object remembers which fields were read, so Done() can refuse
// the rest: a misspelt field never passes unnoticed.
//
// Numbers follow one rule whatever they become: finite, within the range of the type asked for,
// and integral for an integer type. So 1e39 is no float and 2.5 is no int.
class JsonReader {
 public:
  // `where` names the value: empty for a file's top.
  JsonReader(const nlohmann::json& value, std::string where,
             JsonWording wording = JsonWording::kData);

  const nlohmann::json& Json() const { return *value_; }
  const std::string& Where() const { return where_; }
  bool IsNull() const { return !absent_ && value_->is_null(); }
  // A fault at this value, worded as `what` says: "<where>: <what>".
  DataError Fail(const std::string& what) const;

  // --- An object's fields. A field's reader is at "<where>.<key>".
  // Throws unless this is an object.
  const JsonReader& Object() const;
  bool Has(const std::string& key) const;
  // The field, marked read; nothing when it is absent.
  std::optional<JsonReader> Find(const std::string& key);
  // The field, marked read. An absent field gives a reader whose every read throws that it is
  // missing, so a required field is read as Need(key).Text().
  JsonReader Need(const std::string& key);
  // Every field in order, all marked read (for maps of names to values).
  std::vector<std::pair<std::string, JsonReader>> Entries();
  // Fields present but never read.
  std::set<std::string> Unread() const;
  // Throws, naming the first field never read.
  void Done() const;

  // --- A list's items, each at "<where>[i]". Throws unless this is a list.
  std::vector<JsonReader> Items() const;
  // A list of exactly `count` items (`shape` names it in a message: "[x, y]").
  std::vector<JsonReader> Items(size_t count, const char* shape) const;

  // --- The value itself; each throws unless it has that shape.
  std::string Text() const;
  bool Bool() const;
  template <typename T>
  T Number() const {
    return static_cast<T>(Checked(Limits<T>()));
  }
  // A number of type T from least to most.
  template <typename T>
  T Number(T least, T most) const {
    Range range = Limits<T>();
    range.least = static_cast<double>(least);
    range.most = static_cast<double>(most);
    return static_cast<T>(Checked(range));
  }
  // `count` numbers in a list; `shape` names it in a message ("[left, right, top, bottom]").
  template <typename T>
  std::vector<T> Numbers(size_t count, const char* shape) const {
    std::vector<T> out;
    for (const JsonReader& item : Items(count, shape)) out.push_back(item.Number<T>());
    return out;
  }

 private:
  struct Range {
    double least, most;
    bool integral;
  };
  template <typename T>
  static Range Limits() {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    // A double holds every whole number of 32 bits exactly, so one comparison decides.
    static_assert(std::is_floating_point_v<T> || sizeof(T) <= 4);
    return {static_cast<double>(std::numeric_limits<T>::lowest()),
            static_cast<double>(std::numeric_limits<T>::max()), std::is_integral_v<T>};
  }
  double Checked(const Range& range) const;
  // The value is not `expected` ("a text", "a whole number"): missing, or the wrong shape.
  DataError Expected(const std::string& expected) const;
  std::string Child(const std::string& key) const;

  const nlohmann::json* value_;
  std::string where_;
  JsonWording wording_;
  bool absent_ = false;
  std::set<std::string> read_;
};

}  // namespace engine
