/*
 * Turns a skeleton's JSON text into shared, read-only SkeletonData and keeps the outcome, good or
 * bad, by resource path. SkeletonLibrary::Load finds and reads the file, ParseSkeleton parses the
 * text, and a Parser builds the data through Fields, which remembers the keys it has read so that
 * Done can reject the rest. Bones are read first, then slots, then animations, because later parts
 * name earlier ones and those names become vector indices. A problem in the content is thrown as a
 * Fault, which ParseSkeleton turns into the error text. Curve::Apply is the one piece used after
 * loading.
 */
#include "engine/anim/skeleton_data.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/device/asset_path.h"
#include "engine/scene/properties.h"

namespace engine::anim {
namespace {

using nlohmann::json;

// A type of its own lets ParseSkeleton catch content errors alone; other exceptions, such as
// running out of memory, pass through.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One JSON object of the file, read field by field; whatever is left unread is an error, so a
// misspelt field never passes unnoticed.
class Fields {
 public:
  // Only a reference to the JSON is kept, so the document must outlive this object. Fail can be
  // used here because where_ is initialised before the constructor's body runs.
  Fields(const json& value, std::string where) : value_(value), where_(std::move(where)) {
    if (!value.is_object()) throw Fail("should be an object, not " + value.dump());
  }

  const std::string& Where() const { return where_; }
  Fault Fail(const std::string& what) const { return Fault(where_ + ": " + what); }

  // A key counts as read even if its value then proves unusable. A field present as null gives a
  // pointer to a JSON null, not nullptr, so "rotation": null is an error and does not take the
  // fallback.
  const json* Get(const std::string& key) {
    auto it = value_.find(key);
    if (it == value_.end()) return nullptr;
    read_.insert(key);
    return &*it;
  }
  const json& Need(const std::string& key) {
    const json* v = Get(key);
    if (!v) throw Fail("needs \"" + key + "\"");
    return *v;
  }
  std::string Text(const std::string& key) {
    const json& v = Need(key);
    if (!v.is_string()) throw Fail("\"" + key + "\" should be a text");
    return v.get<std::string>();
  }
  // Only an absent key gives nullopt; one that is present but not a text still throws. The test
  // itself marks nothing as read, Text does that.
  std::optional<std::string> OptionalText(const std::string& key) {
    if (!value_.contains(key)) return std::nullopt;
    return Text(key);
  }
  float Number(const std::string& key, float fallback) {
    const json* v = Get(key);
    if (!v) return fallback;
    if (!v->is_number()) throw Fail("\"" + key + "\" should be a number");
    float f = v->get<float>();
    // A JSON number such as 1e39 is legal but too large for a float and arrives here as infinity.
    if (!std::isfinite(f)) throw Fail("\"" + key + "\" should be finite");
    return f;
  }
  Vec2 Pair(const std::string& key, Vec2 fallback) {
    const json* v = Get(key);
    if (!v) return fallback;
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
      throw Fail("\"" + key + "\" should be two numbers");
    return {(*v)[0].get<float>(), (*v)[1].get<float>()};
  }
  Color Colour(const std::string& key, Color fallback) {
    const json* v = Get(key);
    if (!v) return fallback;
    // A value that is not a text takes the same path as a badly formed colour, so both give one
    // message.
    std::optional<Color> c = v->is_string() ? ParseHexColor(v->get<std::string>()) : std::nullopt;
    if (!c) throw Fail("\"" + key + "\" should be a colour \"#rrggbbaa\"");
    return *c;
  }
  // Call when every field was read.
  void Done() const {
    for (auto it = value_.begin(); it != value_.end(); ++it)
      if (!read_.count(it.key())) throw Fail("unknown field '" + it.key() + "'");
  }

 private:
  const json& value_;
  std::string where_;
  std::set<std::string> read_;
};

// Hands back its own argument, so a check can sit inside a range-for while the elements still
// belong to the parsed document.
const json& List(const json& v, const std::string& where) {
  if (!v.is_array()) throw Fault(where + ": should be a list");
  return v;
}

const json& Map(const json& v, const std::string& where) {
  if (!v.is_object()) throw Fault(where + ": should be an object");
  return v;
}

Curve ReadCurve(Fields& f) {
  const json* v = f.Get("curve");
  if (!v) return {};
  if (v->is_string() && v->get<std::string>() == "stepped") return {Curve::Kind::kStepped};
  if (v->is_string() && v->get<std::string>() == "linear") return {};
  if (v->is_array() && v->size() == 4 &&
      std::all_of(v->begin(), v->end(), [](const json& n) { return n.is_number(); })) {
    // Only the x handles are limited. A y handle may lie outside 0..1, which lets the eased value
    // overshoot its key before settling.
    Curve c{Curve::Kind::kBezier, (*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(),
            (*v)[3].get<float>()};
    // The time handles stay inside the span so each time has one value.
    if (c.x1 < 0 || c.x1 > 1 || c.x2 < 0 || c.x2 > 1)
      throw f.Fail("a curve's x handles should lie in 0..1");
    return c;
  }
  throw f.Fail("\"curve\" should be \"stepped\", \"linear\" or [x1, y1, x2, y2]");
}

class Parser {
 public:
  explicit Parser(std::string path) : path_(std::move(path)) {}

  SkeletonDataPtr Parse(const json& root) {
    auto data = std::make_shared<SkeletonData>();
    data->path = path_;
    Fields f(root, "the file");
    // Must be set before the slots are read, since ReadAttachment builds its default picture path
    // from it.
    atlas_ = f.Text("atlas");
    // The half-built data is passed in, so a bone sees only the bones before it. That is what
    // forces parents to come first.
    for (const json& b : List(f.Need("bones"), "bones")) data->bones.push_back(ReadBone(b, *data));
    if (data->bones.empty()) throw Fault("bones: a skeleton needs at least one bone");
    for (const json& s : List(f.Need("slots"), "slots")) data->slots.push_back(ReadSlot(s, *data));
    if (const json* animations = f.Get("animations")) {
      for (auto& [name, a] : Map(*animations, "animations").items())
        data->animations.push_back(ReadAnimation(name, a, *data));
    }
    f.Done();
    return data;
  }

 private:
  // Gives the first match, or -1 when there is none. Callers must turn -1 into a Fault, because in
  // the stored data it means "no parent" or "nothing shown".
  template <typename T>
  static int IndexOf(const std::vector<T>& items, const std::string& name) {
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i].name == name) return static_cast<int>(i);
    return -1;
  }

  BoneData ReadBone(const json& value, const SkeletonData& data) {
    // The count so far is this bone's index: with two bones already stored, errors say "bones[2]".
    Fields f(value, "bones[" + std::to_string(data.bones.size()) + "]");
    BoneData bone;
    bone.name = f.Text("name");
    std::string named = "bone " + bone.name + ": ";
    // Slots and timelines find a bone by name, so a second one of the same name could never be
    // reached.
    if (IndexOf(data.bones, bone.name) >= 0) throw Fault(named + "a second bone of that name");
    // After this check bone 0 alone has parent -1 and any other parent index is smaller than the
    // bone's own, so one forward pass can place parents before children. A bone naming itself
    // fails too, as it is not stored yet.
    if (auto parent = f.OptionalText("parent")) {
      bone.parent = IndexOf(data.bones, *parent);
      if (bone.parent < 0)
        throw Fault(named + "its parent " + *parent + " is not a bone before it");
    } else if (!data.bones.empty()) {
      throw Fault(named + "only the first bone may have no parent");
    }
    bone.position = f.Pair("position", {});
    bone.rotation = f.Number("rotation", 0);
    bone.scale = f.Pair("scale", {1, 1});
    f.Done();
    return bone;
  }

  SlotData ReadSlot(const json& value, const SkeletonData& data) {
    Fields f(value, "slots[" + std::to_string(data.slots.size()) + "]");
    SlotData slot;
    slot.name = f.Text("name");
    std::string where = "slot " + slot.name;
    if (IndexOf(data.slots, slot.name) >= 0) throw Fault(where + ": a second slot of that name");
    std::string bone = f.Text("bone");
    slot.bone = IndexOf(data.bones, bone);
    if (slot.bone < 0) throw Fault(where + ": no bone " + bone);
    slot.color = f.Colour("color", {});
    if (const json* attachments = f.Get("attachments")) {
      // The JSON library iterates an object by sorted key, so indices follow the names and not the
      // file's order: "Eyes" is 0 and "EyesShut" is 1 however they are written.
      for (auto& [name, a] : Map(*attachments, where + ": attachments").items())
        slot.attachments.push_back(ReadAttachment(name, a, where + ": attachment " + name));
    }
    // Resolved after the attachments are stored, since the name becomes an index into them.
    // Without this field the slot starts with -1, showing nothing.
    if (auto shown = f.OptionalText("attachment")) {
      slot.attachment = IndexOf(slot.attachments, *shown);
      if (slot.attachment < 0) throw Fault(where + ": no attachment " + *shown);
    }
    f.Done();
    return slot;
  }

  AttachmentData ReadAttachment(const std::string& name, const json& value,
                                const std::string& where) {
    Fields f(value, where);
    AttachmentData a;
    a.name = name;
    a.position = f.Pair("position", {});
    a.rotation = f.Number("rotation", 0);
    a.scale = f.Pair("scale", {1, 1});
    // With atlas "Images/Skeletons/Rabbit", attachment "Eyes" loads
    // "Images/Skeletons/Rabbit/Eyes". A "sprite" replaces the whole path; the atlas is not put
    // before it.
    std::string picture = f.OptionalText("sprite").value_or(atlas_ + "/" + name);
    // Checked before loading, so a misspelt "sprite" is reported as an unknown field and not as a
    // missing picture.
    f.Done();
    a.sprite = SpriteLibrary::Load(picture);
    if (!a.sprite) throw Fault(where + ": no picture " + picture);
    return a;
  }

  AnimationData ReadAnimation(const std::string& name, const json& value,
                              const SkeletonData& data) {
    std::string where = "animation " + name;
    Fields f(value, where);
    AnimationData a;
    a.name = name;
    // The latest key time over all timelines of this animation; each ReadKeys call below may raise
    // it.
    float last = 0;
    if (const json* bones = f.Get("bones")) {
      for (auto& [boneName, timelines] : Map(*bones, where + ": bones").items()) {
        std::string at = where + ": bone " + boneName;
        int bone = IndexOf(data.bones, boneName);
        if (bone < 0) throw Fault(at + ": no such bone");
        Fields t(timelines, at);
        static const std::pair<const char*, BoneTimeline::Property> kinds[] = {
            {"rotate", BoneTimeline::Property::kRotate},
            {"translate", BoneTimeline::Property::kTranslate},
            {"scale", BoneTimeline::Property::kScale}};
        // Walking this table and not the JSON stores a bone's timelines in a fixed order: rotate,
        // translate, scale.
        for (auto [key, property] : kinds) {
          const json* keys = t.Get(key);
          if (!keys) continue;
          BoneTimeline timeline{property, bone, {}};
          ReadKeys(*keys, at + ": " + key, timeline.keys, last, [&](Fields& k) {
            if (property == BoneTimeline::Property::kRotate) return Vec2{k.Number("angle", 0), 0};
            // A component left out must change nothing: scale multiplies, so it gets 1, and
            // translation adds, so it gets 0. A scale key with only "x": 2 becomes (2, 1).
            float fallback = property == BoneTimeline::Property::kScale ? 1.f : 0.f;
            return Vec2{k.Number("x", fallback), k.Number("y", fallback)};
          });
          a.bones.push_back(std::move(timeline));
        }
        t.Done();
      }
    }
    if (const json* slots = f.Get("slots")) {
      for (auto& [slotName, timelines] : Map(*slots, where + ": slots").items()) {
        std::string at = where + ": slot " + slotName;
        int slot = IndexOf(data.slots, slotName);
        if (slot < 0) throw Fault(at + ": no such slot");
        Fields t(timelines, at);
        if (const json* keys = t.Get("color")) {
          ColorTimeline timeline{slot, {}};
          ReadKeys(*keys, at + ": color", timeline.keys, last,
                   [](Fields& k) { return k.Colour("color", {}); });
          a.colors.push_back(std::move(timeline));
        }
        if (const json* keys = t.Get("attachment")) {
          AttachmentTimeline timeline{slot, {}};
          const SlotData& s = data.slots[slot];
          ReadKeys(*keys, at + ": attachment", timeline.keys, last, [&](Fields& k) {
            // The name is required even to hide the slot: null gives -1, while a key that forgot
            // its name is an error.
            const json& shown = k.Need("name");
            if (shown.is_null()) return -1;
            if (!shown.is_string()) throw k.Fail("\"name\" should be a text or null");
            int index = IndexOf(s.attachments, shown.get<std::string>());
            if (index < 0) throw k.Fail("the slot has no attachment " + shown.get<std::string>());
            return index;
          });
          a.attachments.push_back(std::move(timeline));
        }
        t.Done();
      }
    }
    // Keys ending at 1.9 give a duration of 1.9, and an explicit 2 leaves 0.1 s after the last
    // key. A lone key at 0 with no duration gives 0 and is refused below.
    a.duration = f.Number("duration", last);
    if (a.duration < last) throw f.Fail("\"duration\" is shorter than its last key");
    if (a.duration <= 0) throw f.Fail("an animation needs a length: a key after 0 or a duration");
    f.Done();
    return a;
  }

  // The caller's readValue takes the value fields from the same Fields that Done then checks, so
  // it must read each field its kind of key allows.
  template <typename Value, typename ReadValue>
  static void ReadKeys(const json& list, const std::string& where, std::vector<Key<Value>>& keys,
                       float& last, ReadValue readValue) {
    for (const json& entry : List(list, where)) {
      Fields k(entry, where + "[" + std::to_string(keys.size()) + "]");
      Key<Value> key;
      key.time = k.Number("time", 0);
      if (key.time < 0) throw k.Fail("\"time\" should not be negative");
      // Equal times are accepted. A missing time counts as 0, so leaving it out after a key at 0.5
      // is reported here.
      if (!keys.empty() && key.time < keys.back().time)
        throw k.Fail("keys should be in time order");
      key.value = readValue(k);
      key.curve = ReadCurve(k);
      k.Done();
      last = std::max(last, key.time);
      keys.push_back(std::move(key));
    }
    // Guarantees that a stored timeline has a first and a last key.
    if (keys.empty()) throw Fault(where + ": needs at least one key");
  }

  std::string path_;
  std::string atlas_;
};

std::map<std::string, ParsedSkeleton>& Cache() {
  static std::map<std::string, ParsedSkeleton> cache;
  return cache;
}

}  // namespace

float Curve::Apply(float t) const {
  switch (kind) {
    case Kind::kLinear:
      return t;
    case Kind::kStepped:
      // Holds the earlier key's value for the whole span and switches only at its end.
      return t >= 1 ? 1.f : 0.f;
    case Kind::kBezier:
      break;
  }
  // x(s) = 3(1-s)²s·x1 + 3(1-s)s²·x2 + s³ rises from 0 to 1; find s for x = t by Newton steps
  // with a bisection fallback, then read y(s).
  auto bez = [](float s, float p1, float p2) {
    float u = 1 - s;
    return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
  };
  // The derivative of bez with respect to s, for the Newton step.
  auto slope = [](float s, float p1, float p2) {
    float u = 1 - s;
    return 3 * u * u * p1 + 6 * u * s * (p2 - p1) + 3 * s * s * (1 - p2);
  };
  // The answer stays between lo and hi, which holds because x handles within 0..1 keep x(s) from
  // falling. For [0.4, 0, 0.6, 1] and t = 0.25, x(0.25) is 0.26875 and the slope 0.975, so s moves
  // to about 0.231 and the result is about 0.135.
  float lo = 0, hi = 1, s = t;
  for (int i = 0; i < 8; ++i) {
    float error = bez(s, x1, x2) - t;
    if (std::fabs(error) < 1e-5f) break;
    if (error > 0)
      hi = s;
    else
      lo = s;
    float d = slope(s, x1, x2);
    // A nearly flat slope would throw the step far away, as with x1 = 1, x2 = 0 around s = 0.5, so
    // the midpoint is taken instead.
    float next = std::fabs(d) > 1e-6f ? s - error / d : (lo + hi) / 2;
    // A Newton step that leaves the bracket is also replaced by its midpoint. After eight rounds
    // the latest s is used as it is.
    s = next > lo && next < hi ? next : (lo + hi) / 2;
  }
  return bez(s, y1, y2);
}

// The pointer leads into this skeleton's own vector, so the caller must keep the SkeletonData
// alive while using it.
const AnimationData* SkeletonData::FindAnimation(const std::string& name) const {
  for (const AnimationData& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

ParsedSkeleton ParseSkeleton(const std::string& resourcePath, const std::string& text) {
  // The false turns exceptions off: bad syntax comes back as a discarded value, tested next.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) return {nullptr, resourcePath + ".json: not valid JSON"};
  try {
    return {Parser(resourcePath).Parse(root), {}};
  } catch (const Fault& e) {
    return {nullptr, resourcePath + ".json: " + e.what()};
  }
}

ParsedSkeleton SkeletonLibrary::Load(const std::string& resourcePath) {
  auto& cache = Cache();
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  ParsedSkeleton parsed;
  if (std::optional<std::filesystem::path> file = ResolveAsset(resourcePath, {".json"})) {
    std::ifstream in(*file);
    std::stringstream text;
    text << in.rdbuf();
    parsed = ParseSkeleton(resourcePath, text.str());
  } else {
    parsed.error = resourcePath + ".json: no such skeleton among the assets";
  }
  // Failures are kept too, so a missing or faulty file is not tried again until Forget. Copies of
  // an entry share one SkeletonData.
  cache[resourcePath] = parsed;
  return parsed;
}

// Data still held elsewhere lives on through its shared pointer; the next Load reads the file
// afresh and gives a separate object.
void SkeletonLibrary::Forget() {
  Cache().clear();
}

}  // namespace engine::anim
