#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace engine {

class GameObject;

// A keyed animation made in a data file and started by a trigger, the way an artist lays out a
// short piece of motion: each clip holds tracks of keys on the animator's object or its children
// and cue events, and SetTrigger plays the clip of that name from its start.
//
//   {"type": "Animator", "clips": {"Show": {
//      "tracks": [{"target": "Banner", "property": "position",
//                  "keys": [[0, [0, -400]], [1.5, [0, 0]]], "ease": "OutCubic"},
//                 {"target": "Banner/Words", "property": "alpha", "keys": [[0.5, 0], [1.2, 1]]},
//                 {"target": "Petals", "property": "active", "keys": [[0.3, true]]}],
//      "events": [{"time": 1.0, "call": "ShowBannerAd"}]}}}
//
// Properties: "position" (the anchored position), "scale" (uniform), "rotation" (degrees about
// z), "alpha" (of the target's own picture or text) and "active" (stepped). Before its first key a
// track holds the first key's value, after its last the last one's; between keys the track's
// ease shapes each segment (default Linear). An event calls the handler of that name on a
// component of the animator's object when the clip's time passes it, once per play. A target,
// property or handler the file names wrongly is an error of the file.
class Animator : public Component {
 public:
  // Plays the clip; one already playing stops where it is.
  void SetTrigger(const std::string& name);
  bool IsPlaying() const;
  // Seconds into the clip playing, or the last one played.
  float ClipTime() const { return time_; }

  void Configure(Properties& properties) override;
  std::optional<std::string> Validate() override;

 protected:
  void OnDestroy() override;

 private:
  enum class Property { kPosition, kScale, kRotation, kAlpha, kActive };
  struct Key {
    float time;
    Vec2 value;  // a single number in x; active as 0 or 1
  };
  struct Track {
    std::string target;
    Property property;
    std::vector<Key> keys;
    tween::Ease ease = tween::Ease::Linear;
  };
  struct Event {
    float time;
    std::string call;
  };
  struct Clip {
    std::vector<Track> tracks;
    std::vector<Event> events;
    float length = 0;
  };

  void Sample(const Clip& clip, float from, float to);
  static void Apply(GameObject& target, Property property, Vec2 value);
  static Vec2 At(const Track& track, float time);

  std::map<std::string, Clip> clips_;
  uint64_t playing_ = 0;  // the tween that plays the clip
  float time_ = 0;
};

// "OutCubic" and the like: the names of Ease's values.
std::optional<tween::Ease> EaseByName(const std::string& name);

}  // namespace engine
