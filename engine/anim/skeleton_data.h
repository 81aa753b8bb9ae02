#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vec.h"
#include "engine/render/sprite.h"

namespace engine::anim {

// A skeleton file ("Skeletons/Rabbit" is assets/Skeletons/Rabbit.json) as loaded: bones, slots
// that draw pictures of one atlas folder, and named animations. The format, all lengths in
// canvas units, angles in degrees counter-clockwise, y up:
//
//   {"atlas": "Images/Skeletons/Rabbit",
//    "bones": [{"name": "root"},
//              {"name": "body", "parent": "root", "position": [0, 20], "rotation": 0,
//               "scale": [1, 1]}],
//    "slots": [{"name": "eyes", "bone": "head", "color": "#ffffffff", "attachment": "Eyes",
//               "attachments": {"Eyes": {"position": [0, 4], "rotation": 0, "scale": [1, 1]},
//                               "EyesShut": {"position": [0, 4]}}}],
//    "animations": {"wait": {"duration": 2,
//        "bones": {"body": {"rotate": [{"time": 0, "angle": 0, "curve": [0.4, 0, 0.6, 1]}],
//                           "translate": [{"time": 0, "x": 0, "y": 0}],
//                           "scale": [{"time": 0, "x": 1, "y": 1, "curve": "stepped"}]}},
//        "slots": {"eyes": {"attachment": [{"time": 1.9, "name": "EyesShut"},
//                                          {"time": 2, "name": "Eyes"}],
//                           "color": [{"time": 0, "color": "#ffffffff"}]}}}}}
//
// Bones come after their parent. An attachment is the sprite of its name in the atlas (or the
// picture its "sprite" names by resource path, for pictures several skeletons share), centred on
// its position in the bone's space. Keys are in time order. A rotation or translation key is
// added to the bone's own value and a scale key multiplies it; a slot colour replaces the slot's.
// A key's curve leads to the next key: linear (no curve), "stepped" (hold), or a cubic Bézier
// [x1, y1, x2, y2] over the normalised span. An attachment key's "name" null hides the slot.
// "duration" defaults to the last key's time. Every field not listed here is an error.

struct Curve {
  enum class Kind { kLinear, kStepped, kBezier } kind = Kind::kLinear;
  float x1 = 0, y1 = 0, x2 = 1, y2 = 1;
  // The eased fraction for progress t in [0, 1] of the span.
  float Apply(float t) const;
};

struct BoneData {
  std::string name;
  int parent = -1;
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
};

struct AttachmentData {
  std::string name;
  SpritePtr sprite;
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
};

struct SlotData {
  std::string name;
  int bone = 0;
  Color color;
  int attachment = -1;  // the index of the one shown in the setup pose, -1 none
  std::vector<AttachmentData> attachments;
};

template <typename Value>
struct Key {
  float time = 0;
  Value value{};
  Curve curve;
};

struct BoneTimeline {
  enum class Property { kRotate, kTranslate, kScale } property = Property::kRotate;
  int bone = 0;
  std::vector<Key<Vec2>> keys;  // a rotation keeps its angle in x
};

struct ColorTimeline {
  int slot = 0;
  std::vector<Key<Color>> keys;
};

struct AttachmentTimeline {
  int slot = 0;
  std::vector<Key<int>> keys;  // an attachment index of the slot, -1 none; curves unused
};

struct AnimationData {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<ColorTimeline> colors;
  std::vector<AttachmentTimeline> attachments;
};

struct SkeletonData {
  std::string path;  // the resource path it was loaded from
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<AnimationData> animations;

  const AnimationData* FindAnimation(const std::string& name) const;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

// Parses a skeleton's text; the error names `resourcePath` and where in the file the fault is.
struct ParsedSkeleton {
  SkeletonDataPtr data;
  std::string error;
};
ParsedSkeleton ParseSkeleton(const std::string& resourcePath, const std::string& text);

// Skeleton files by resource path, each read once when first asked for and kept.
class SkeletonLibrary {
 public:
  static ParsedSkeleton Load(const std::string& resourcePath);
  static void Forget();
};

}  // namespace engine::anim
