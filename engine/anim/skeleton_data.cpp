/*
 * Turns a skeleton's JSON text into a SkeletonData whose bones, slots and attachments refer to
 * each other by index, and evaluates the easing curves between keys. A load goes from the cache to
 * the asset file, then through ParseSkeleton to a Parser that reads bones, slots and animations in
 * that order, because each part looks up names in the parts before it. Faults travel as DataError
 * exceptions and become the error text of a ParsedSkeleton at the ParseSkeleton boundary. Names
 * matter only while loading: timelines keep plain indices into the finished vectors.
 */
#include "engine/anim/skeleton_data.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/device/asset_path.h"
#include "engine/scene/properties.h"

namespace engine::anim {
namespace {

using nlohmann::json;

// The optional fields of a skeleton, each with its value when the file leaves it out.
float Number(JsonReader& f, const std::string& key, float fallback) {
  std::optional<JsonReader> v = f.Find(key);
  return v ? v->Number<float>() : fallback;
}

// The fallback replaces the pair as a whole: one coordinate cannot be left out here, unlike the x
// and y of an animation key.
Vec2 Pair(JsonReader& f, const std::string& key, Vec2 fallback) {
  std::optional<JsonReader> v = f.Find(key);
  if (!v) return fallback;
  std::vector<float> xy = v->Numbers<float>(2, "two numbers");
  return {xy[0], xy[1]};
}

Color Colour(JsonReader& f, const std::string& key, Color fallback) {
  std::optional<JsonReader> v = f.Find(key);
  if (!v) return fallback;
  // A value that is not a string becomes nullopt too, so a wrong type and an unreadable colour end
  // in the same message.
  std::optional<Color> c = v->Json().is_string() ? ParseHexColor(v->Text()) : std::nullopt;
  if (!c) throw f.Fail("\"" + key + "\" should be a colour \"#rrggbbaa\"");
  return *c;
}

// Reads `value` under a name of the skeleton's own ("animation nod: bone head") rather than
// its place in the file, so a message says what the fault belongs to.
JsonReader Named(const JsonReader& value, std::string where) {
  return JsonReader(value.Json(), std::move(where));
}

// A default Curve is linear, so a missing "curve" and the word "linear" give the same result.
Curve ReadCurve(JsonReader& f) {
  std::optional<JsonReader> v = f.Find("curve");
  if (!v) return {};
  const json& curve = v->Json();
  if (curve == "stepped") return {Curve::Kind::kStepped};
  if (curve == "linear") return {};
  if (curve.is_array() && curve.size() == 4) {
    std::vector<float> n = v->Numbers<float>(4, "[x1, y1, x2, y2]");
    // Only the x handles are limited. The y handles may leave 0..1, which lets an eased value
    // overshoot its key: [0.4, 0, 0.6, 1.3] is accepted, [1.2, 0, 0.6, 1] is refused.
    Curve c{Curve::Kind::kBezier, n[0], n[1], n[2], n[3]};
    // The time handles stay inside the span so each time has one value.
    if (c.x1 < 0 || c.x1 > 1 || c.x2 < 0 || c.x2 > 1)
      throw f.Fail("a curve's x handles should lie in 0..1");
    return c;
  }
  throw f.Fail("\"curve\" should be \"stepped\", \"linear\" or [x1, y1, x2, y2]");
}

// Reads one skeleton. A throw part way through abandons the half-built data, so a caller gets a
// complete skeleton or none.
class Parser {
 public:
  explicit Parser(std::string path) : path_(std::move(path)) {}

  SkeletonDataPtr Parse(const json& root) {
    auto data = std::make_shared<SkeletonData>();
    data->path = path_;
    JsonReader f(root, "");
    f.Object();
    // Has to be read before the slots: ReadAttachment builds its default picture paths from it.
    atlas_ = f.Need("atlas").Text();
    // Each bone is added before the next is read, so ReadBone sees just the bones ahead of it.
    // That is what makes a parent's index lower than its child's, and lets a single forward pass
    // over the vector meet parents first.
    for (JsonReader b : f.Need("bones").Items()) data->bones.push_back(ReadBone(b, *data));
    if (data->bones.empty()) throw DataError("bones: a skeleton needs at least one bone");
    for (JsonReader s : f.Need("slots").Items()) data->slots.push_back(ReadSlot(s, *data));
    if (std::optional<JsonReader> animations = f.Find("animations")) {
      for (auto& [name, a] : animations->Entries())
        data->animations.push_back(ReadAnimation(name, a, *data));
    }
    f.Done();
    return data;
  }

 private:
  // Gives the first match or -1, the same value that BoneData::parent and SlotData::attachment use
  // for "none". Callers that need a match must test for it before storing the index.
  template <typename T>
  static int IndexOf(const std::vector<T>& items, const std::string& name) {
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i].name == name) return static_cast<int>(i);
    return -1;
  }

  BoneData ReadBone(JsonReader& f, const SkeletonData& data) {
    BoneData bone;
    bone.name = f.Need("name").Text();
    std::string named = "bone " + bone.name + ": ";
    if (IndexOf(data.bones, bone.name) >= 0) throw DataError(named + "a second bone of that name");
    // With no bones read yet a parent name cannot be found, and later bones must name one. So
    // bones[0] is the single root with parent -1; in the header's example "body" gets parent 0.
    if (std::optional<JsonReader> parent = f.Find("parent")) {
      const std::string parentName = parent->Text();
      bone.parent = IndexOf(data.bones, parentName);
      if (bone.parent < 0)
        throw DataError(named + "its parent " + parentName + " is not a bone before it");
    } else if (!data.bones.empty()) {
      throw DataError(named + "only the first bone may have no parent");
    }
    bone.position = Pair(f, "position", {});
    bone.rotation = Number(f, "rotation", 0);
    bone.scale = Pair(f, "scale", {1, 1});
    f.Done();
    return bone;
  }

  SlotData ReadSlot(JsonReader& f, const SkeletonData& data) {
    SlotData slot;
    slot.name = f.Need("name").Text();
    std::string where = "slot " + slot.name;
    if (IndexOf(data.slots, slot.name) >= 0)
      throw DataError(where + ": a second slot of that name");
    std::string bone = f.Need("bone").Text();
    slot.bone = IndexOf(data.bones, bone);
    if (slot.bone < 0) throw DataError(where + ": no bone " + bone);
    slot.color = Colour(f, "color", {});
    // Read ahead of "attachment", whose name is turned into an index into this list.
    if (std::optional<JsonReader> attachments = f.Find("attachments")) {
      for (auto& [name, a] : Named(*attachments, where + ": attachments").Entries()) {
        JsonReader attachment = Named(a, where + ": attachment " + name);
        slot.attachments.push_back(ReadAttachment(name, attachment));
      }
    }
    if (std::optional<JsonReader> shown = f.Find("attachment")) {
      const std::string shownName = shown->Text();
      slot.attachment = IndexOf(slot.attachments, shownName);
      if (slot.attachment < 0) throw DataError(where + ": no attachment " + shownName);
    }
    f.Done();
    return slot;
  }

  AttachmentData ReadAttachment(const std::string& name, JsonReader& f) {
    AttachmentData a;
    a.name = name;
    a.position = Pair(f, "position", {});
    a.rotation = Number(f, "rotation", 0);
    a.scale = Pair(f, "scale", {1, 1});
    std::optional<JsonReader> sprite = f.Find("sprite");
    // With the atlas "Images/Skeletons/Rabbit" and the name "Eyes" the default is
    // "Images/Skeletons/Rabbit/Eyes". A "sprite" path is used as it stands, without the atlas in
    // front.
    std::string picture = sprite ? sprite->Text() : atlas_ + "/" + name;
    f.Done();
    a.sprite = SpriteLibrary::Load(picture);
    // One missing picture fails the whole skeleton, so a loaded attachment has a non-null sprite.
    if (!a.sprite) throw f.Fail("no picture " + picture);
    return a;
  }

  AnimationData ReadAnimation(const std::string& name, const JsonReader& value,
                              const SkeletonData& data) {
    std::string where = "animation " + name;
    JsonReader f = Named(value, where);
    AnimationData a;
    a.name = name;
    // The latest key time over all timelines of this animation; ReadKeys raises it by reference,
    // and it serves below as the default and the lower bound of the duration.
    float last = 0;
    if (std::optional<JsonReader> bones = f.Find("bones")) {
      for (auto& [boneName, timelines] : Named(*bones, where + ": bones").Entries()) {
        std::string at = where + ": bone " + boneName;
        int bone = IndexOf(data.bones, boneName);
        if (bone < 0) throw DataError(at + ": no such bone");
        JsonReader t = Named(timelines, at);
        static const std::pair<const char*, BoneTimeline::Property> kinds[] = {
            {"rotate", BoneTimeline::Property::kRotate},
            {"translate", BoneTimeline::Property::kTranslate},
            {"scale", BoneTimeline::Property::kScale}};
        // Timelines are added in the order of this table, whatever the order in the file.
        for (const auto& kind : kinds) {
          // Not a structured binding: the browser build's compiler cannot capture one.
          const char* key = kind.first;
          const BoneTimeline::Property property = kind.second;
          std::optional<JsonReader> keys = t.Find(key);
          if (!keys) continue;
          BoneTimeline timeline{property, bone, {}};
          ReadKeys(Named(*keys, at + ": " + key), timeline.keys, last, [&](JsonReader& k) {
            if (property == BoneTimeline::Property::kRotate) return Vec2{Number(k, "angle", 0), 0};
            // A left-out coordinate must change nothing: translation is added, so it falls back to
            // 0, and scale multiplies, so it falls back to 1.
            float fallback = property == BoneTimeline::Property::kScale ? 1.f : 0.f;
            return Vec2{Number(k, "x", fallback), Number(k, "y", fallback)};
          });
          a.bones.push_back(std::move(timeline));
        }
        t.Done();
      }
    }
    if (std::optional<JsonReader> slots = f.Find("slots")) {
      for (auto& [slotName, timelines] : Named(*slots, where + ": slots").Entries()) {
        std::string at = where + ": slot " + slotName;
        int slot = IndexOf(data.slots, slotName);
        if (slot < 0) throw DataError(at + ": no such slot");
        JsonReader t = Named(timelines, at);
        if (std::optional<JsonReader> keys = t.Find("color")) {
          ColorTimeline timeline{slot, {}};
          ReadKeys(Named(*keys, at + ": color"), timeline.keys, last,
                   [](JsonReader& k) { return Colour(k, "color", {}); });
          a.colors.push_back(std::move(timeline));
        }
        if (std::optional<JsonReader> keys = t.Find("attachment")) {
          AttachmentTimeline timeline{slot, {}};
          // Attachment names are looked up in this slot alone; another slot's attachment of the
          // same name does not count.
          const SlotData& s = data.slots[slot];
          ReadKeys(Named(*keys, at + ": attachment"), timeline.keys, last, [&](JsonReader& k) {
            JsonReader shown = k.Need("name");
            // An explicit null is stored as -1, the index that hides the slot.
            if (shown.IsNull()) return -1;
            const std::string shownName = shown.Text();
            int index = IndexOf(s.attachments, shownName);
            if (index < 0) throw k.Fail("the slot has no attachment " + shownName);
            return index;
          });
          a.attachments.push_back(std::move(timeline));
        }
        t.Done();
      }
    }
    // Keys ending at 2 give a duration of 2 by default; a stated 3 leaves a second after the last
    // key, and a stated 1.5 is refused. Keys at time 0 alone need a stated duration above 0.
    a.duration = Number(f, "duration", last);
    if (a.duration < last) throw f.Fail("\"duration\" is shorter than its last key");
    if (a.duration <= 0) throw f.Fail("an animation needs a length: a key after 0 or a duration");
    f.Done();
    return a;
  }

  // Shared by all timeline kinds: time, order and curve are checked here, and readValue takes only
  // the fields that hold the value. It must run before k.Done(), which closes the key.
  template <typename Value, typename ReadValue>
  static void ReadKeys(const JsonReader& list, std::vector<Key<Value>>& keys, float& last,
                       ReadValue readValue) {
    for (JsonReader k : list.Items()) {
      Key<Value> key;
      key.time = Number(k, "time", 0);
      if (key.time < 0) throw k.Fail("\"time\" should not be negative");
      // Equal times pass, so two keys may share a moment to make a jump. The first key need not be
      // at 0.
      if (!keys.empty() && key.time < keys.back().time)
        throw k.Fail("keys should be in time order");
      key.value = readValue(k);
      key.curve = ReadCurve(k);
      k.Done();
      last = std::max(last, key.time);
      keys.push_back(std::move(key));
    }
    // Guarantees that a stored timeline has a first and a last key.
    if (keys.empty()) throw list.Fail("needs at least one key");
  }

  std::string path_;
  std::string atlas_;
};

std::map<std::string, ParsedSkeleton>& Cache() {
  static std::map<std::string, ParsedSkeleton> cache;
  return cache;
}

}  // namespace

// Progress 0 gives 0 and progress 1 gives 1 for each kind; a stepped curve stays at 0 until t
// reaches 1.
float Curve::Apply(float t) const {
  switch (kind) {
    case Kind::kLinear:
      return t;
    case Kind::kStepped:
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
  // The derivative of bez with respect to s, needed for the Newton step.
  auto slope = [](float s, float p1, float p2) {
    float u = 1 - s;
    return 3 * u * u * p1 + 6 * u * s * (p2 - p1) + 3 * s * s * (1 - p2);
  };
  // The root stays between lo and hi, which works because x(s) never falls while the x handles lie
  // in 0..1. For [0.4, 0, 0.6, 1] and t = 0.25, the first guess s = 0.25 gives x = 0.26875, so hi
  // becomes 0.25; the slope 0.975 moves s to about 0.231, and the result is about 0.135.
  float lo = 0, hi = 1, s = t;
  for (int i = 0; i < 8; ++i) {
    float error = bez(s, x1, x2) - t;
    if (std::fabs(error) < 1e-5f) break;
    if (error > 0)
      hi = s;
    else
      lo = s;
    float d = slope(s, x1, x2);
    // A nearly flat slope would throw the step far away, so the bracket is halved instead; the
    // next line does the same for a step that lands outside it.
    float next = std::fabs(d) > 1e-6f ? s - error / d : (lo + hi) / 2;
    s = next > lo && next < hi ? next : (lo + hi) / 2;
  }
  return bez(s, y1, y2);
}

// The pointer leads into this skeleton's own vector, so it is good only while the SkeletonData
// lives. An unknown name gives nullptr.
const AnimationData* SkeletonData::FindAnimation(const std::string& name) const {
  for (const AnimationData& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

ParsedSkeleton ParseSkeleton(const std::string& resourcePath, const std::string& text) {
  // With exceptions turned off, malformed text comes back as a discarded value, which is tested
  // before the parser sees it.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) return {nullptr, resourcePath + ".json: not valid JSON"};
  try {
    return {Parser(resourcePath).Parse(root), {}};
  } catch (const DataError& e) {
    return {nullptr, resourcePath + ".json: " + e.what()};
  }
}

// Failures are cached like successes: a missing or faulty file keeps returning the same error
// until Forget. Repeated loads share one SkeletonData through the pointer.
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
  cache[resourcePath] = parsed;
  return parsed;
}

// Skeletons still held elsewhere survive through their shared pointers; the next Load of a path
// reads its file again and makes a separate SkeletonData.
void SkeletonLibrary::Forget() {
  Cache().clear();
}

}  // namespace engine::anim
