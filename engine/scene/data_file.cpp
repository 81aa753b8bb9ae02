#include "engine/scene/data_file.h"

#include <string>
#include <vector>

#include "engine/scene/properties.h"

namespace engine {
namespace {

using nlohmann::json;

// How many steps of a too-deep value's path the message shows.
constexpr size_t kPathSteps = 8;

// Builds the document as the parser reports it, keeping the chain of open containers on a
// list rather than on the call stack.
class BoundedBuilder {
 public:
  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(json::number_integer_t value) { return Put(value); }
  bool number_unsigned(json::number_unsigned_t value) { return Put(value); }
  bool number_float(json::number_float_t value, const json::string_t&) { return Put(value); }
  bool string(json::string_t& value) { return Put(std::move(value)); }
  bool binary(json::binary_t& value) { return Put(json::binary(std::move(value))); }
  bool start_object(size_t) { return Open(json::object()); }
  bool start_array(size_t) { return Open(json::array()); }
  bool key(json::string_t& name) {
    key_ = std::move(name);
    return true;
  }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) {
    error_ = "not valid JSON";
    return false;
  }

  json TakeResult() { return std::move(root_); }
  const std::string& Error() const { return error_; }

 private:
  // Where the next value goes: the root, the end of the open list, or the open object's key.
  json* Put(json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    json& parent = *open_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return &parent.back();
    }
    json& slot = parent[key_];
    slot = std::move(value);
    return &slot;
  }

  bool Open(json container) {
    if (open_.size() >= kMaxDataDepth) {
      error_ = "nested more than " + std::to_string(kMaxDataDepth) + " levels deep, at " + Where();
      return false;
    }
    std::string step;
    if (!open_.empty())
      step = open_.back()->is_array() ? std::to_string(open_.back()->size()) : key_;
    // A parent only grows again once this child is closed, so the pointer stays good.
    open_.push_back(Put(std::move(container)));
    steps_.push_back(std::move(step));
    return true;
  }

  bool Close() {
    open_.pop_back();
    steps_.pop_back();
    return true;
  }

  std::string Where() const {
    std::string where;
    for (size_t i = 1; i < steps_.size() && i <= kPathSteps; ++i) where += "/" + steps_[i];
    if (steps_.size() > kPathSteps + 1) where += "/…";
    return where.empty() ? "the top" : where;
  }

  json root_;
  std::vector<json*> open_;
  std::vector<std::string> steps_;  // each open container's place in its parent
  std::string key_;
  std::string error_;
};

}  // namespace

json ParseDataFile(std::string_view text) {
  BoundedBuilder builder;
  if (!json::sax_parse(text, &builder) || !builder.Error().empty())
    throw DataError(builder.Error().empty() ? "not valid JSON" : builder.Error());
  return builder.TakeResult();
}

}  // namespace engine
