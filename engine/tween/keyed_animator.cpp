/*
 * Turns the clips of a data file into tracks of keys and timed events, then plays one clip at a
 * time by sampling it as time moves on. Configure builds the clips, Validate checks them against
 * the game object, and SetTrigger starts a tween whose value is the clip's time in seconds. Each
 * tween step goes through Sample, which asks At for a track's value, hands it to Apply to write it
 * on the target, and then runs the events that fell inside the step. The clip map, the tween's id
 * and the last sampled time are the state these methods share.
 */
#include "engine/tween/keyed_animator.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/device/log.h"
#include "engine/render/graphic.h"
#include "engine/scene/game_object.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_engine.h"

namespace engine {
namespace {

// Kept in step with Ease by hand: a value added to the enum but not here is rejected by Configure
// as an unknown ease.
constexpr std::pair<const char*, tween::Ease> kEases[] = {
    {"Linear", tween::Ease::Linear},           {"InSine", tween::Ease::InSine},
    {"OutSine", tween::Ease::OutSine},         {"InOutSine", tween::Ease::InOutSine},
    {"InQuad", tween::Ease::InQuad},           {"OutQuad", tween::Ease::OutQuad},
    {"InOutQuad", tween::Ease::InOutQuad},     {"InCubic", tween::Ease::InCubic},
    {"OutCubic", tween::Ease::OutCubic},       {"InOutCubic", tween::Ease::InOutCubic},
    {"InQuart", tween::Ease::InQuart},         {"OutQuart", tween::Ease::OutQuart},
    {"InOutQuart", tween::Ease::InOutQuart},   {"InQuint", tween::Ease::InQuint},
    {"OutQuint", tween::Ease::OutQuint},       {"InOutQuint", tween::Ease::InOutQuint},
    {"InExpo", tween::Ease::InExpo},           {"OutExpo", tween::Ease::OutExpo},
    {"InOutExpo", tween::Ease::InOutExpo},     {"InCirc", tween::Ease::InCirc},
    {"OutCirc", tween::Ease::OutCirc},         {"InOutCirc", tween::Ease::InOutCirc},
    {"InBack", tween::Ease::InBack},           {"OutBack", tween::Ease::OutBack},
    {"InOutBack", tween::Ease::InOutBack},     {"InElastic", tween::Ease::InElastic},
    {"OutElastic", tween::Ease::OutElastic},   {"InOutElastic", tween::Ease::InOutElastic},
    {"InBounce", tween::Ease::InBounce},       {"OutBounce", tween::Ease::OutBounce},
    {"InOutBounce", tween::Ease::InOutBounce},
};

}  // namespace

std::optional<tween::Ease> EaseByName(const std::string& name) {
  // The match is exact and case-sensitive, so "outcubic" finds nothing.
  for (const auto& [n, ease] : kEases)
    if (name == n) return ease;
  return std::nullopt;
}

void Animator::Configure(Properties& p) {
  std::optional<JsonReader> clips = p.Field("clips");
  if (!clips) throw DataError("Animator: property 'clips' is missing");
  constexpr std::pair<const char*, Property> kProperties[] = {{"position", Property::kPosition},
                                                              {"scale", Property::kScale},
                                                              {"rotation", Property::kRotation},
                                                              {"alpha", Property::kAlpha},
                                                              {"active", Property::kActive}};
  for (auto& [name, data] : clips->Entries()) {
    // The clip is filled locally and stored only once it has been read to the end, so a throw
    // partway leaves no half-built clip in clips_.
    Clip clip;
    if (std::optional<JsonReader> tracks = data.Find("tracks")) {
      for (JsonReader t : tracks->Items()) {
        Track track;
        if (std::optional<JsonReader> target = t.Find("target")) track.target = target->Text();
        const std::string property = t.Need("property").Text();
        auto known = std::find_if(std::begin(kProperties), std::end(kProperties),
                                  [&](const auto& pr) { return property == pr.first; });
        if (known == std::end(kProperties)) throw t.Fail("unknown property '" + property + "'");
        track.property = known->second;
        if (std::optional<JsonReader> ease = t.Find("ease")) {
          // Text is asked for only when the value is a string; a number or object takes the same
          // error path as a misspelled name.
          std::optional<tween::Ease> named =
              ease->Json().is_string() ? EaseByName(ease->Text()) : std::nullopt;
          if (!named) throw t.Fail("unknown ease " + BriefJson(ease->Json()));
          track.ease = *named;
        }
        std::vector<JsonReader> keys = t.Need("keys").Items();
        // At reads the first and last key without checking, so a track must hold at least one.
        if (keys.empty()) throw t.Fail("a track on '" + track.target + "' needs keys");
        for (const JsonReader& k : keys) {
          std::vector<JsonReader> pair = k.Items(2, "[time, value]");
          Key key{pair[0].Number<float>(), {}};
          if (track.property == Property::kPosition) {
            std::vector<float> xy = pair[1].Numbers<float>(2, "[x, y]");
            key.value = {xy[0], xy[1]};
          } else if (track.property == Property::kActive) {
            key.value.x = pair[1].Bool() ? 1.f : 0.f;
          } else {
            key.value.x = pair[1].Number<float>();
          }
          // Only a step backwards is refused. Two keys may share a time, which makes the value
          // jump there; At's binary search depends on this order.
          if (!track.keys.empty() && key.time < track.keys.back().time)
            throw t.Fail("keys on '" + track.target + "' must be in time order");
          track.keys.push_back(key);
        }
        t.Done();
        // The keys are in order, so the last one is the track's latest. The clip lasts until its
        // latest key or event: tracks ending at 1.5 and 1.2 with an event at 2.0 give a length of
        // 2.0, and the final pose holds while the event is awaited.
        clip.length = std::max(clip.length, track.keys.back().time);
        clip.tracks.push_back(std::move(track));
      }
    }
    if (std::optional<JsonReader> events = data.Find("events")) {
      for (JsonReader e : events->Items()) {
        const float time = e.Need("time").Number<float>();
        clip.events.push_back({time, e.Need("call").Text()});
        e.Done();
        clip.length = std::max(clip.length, time);
      }
    }
    data.Done();
    clips_[name] = std::move(clip);
  }
}

// Answers with the first problem found, or nothing when every clip can play. An empty target
// stands for the animator's own object, here as in Sample.
std::optional<std::string> Animator::Validate() {
  for (const auto& [name, clip] : clips_) {
    for (const Track& t : clip.tracks) {
      GameObject* target = t.target.empty() ? &gameObject() : gameObject().Find(t.target);
      if (!target)
        return "Animator: clip " + name + " animates " + t.target + ", which is not there";
      if (t.property == Property::kAlpha && !target->GetComponent<Graphic>())
        return "Animator: clip " + name + " fades " + t.target + ", which has no picture or text";
    }
    for (const Event& e : clip.events) {
      bool handled = false;
      for (auto& c : gameObject().Components()) handled |= c->HasHandler(e.call);
      if (!handled)
        return "Animator: clip " + name + " calls " + e.call + ", which nothing handles";
    }
  }
  return std::nullopt;
}

// Needs keys that are not empty and are in time order, as Configure ensures. For linear keys (0.5,
// 0) and (1.2, 1), time 0.85 gives f = 0.35 / 0.7 = 0.5 and so the value 0.5.
Vec2 Animator::At(const Track& track, float time) {
  const std::vector<Key>& keys = track.keys;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Finds the first key later than time. The two returns above rule out both ends of the list, so
  // this key and the one before it exist. Where keys share a time, the last of them becomes the
  // segment's start.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Key& k) { return t < k.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  // Stepped: the earlier key's value holds until the next key's time is reached, with no blending
  // and no use of the ease.
  if (track.property == Property::kActive) return a.value;
  const float span = b.time - a.time;
  const float f = span > 0 ? tween::EvaluateEase(track.ease, (time - a.time) / span) : 1.f;
  return a.value + (b.value - a.value) * f;
}

// Writes only the part the track animates and reads the rest back from the target: scale keeps its
// z, rotation its x and y, and alpha its colour.
void Animator::Apply(GameObject& target, Property property, Vec2 value) {
  Transform& t = target.transform();
  switch (property) {
    case Property::kPosition:
      t.SetAnchoredPosition(value);
      break;
    case Property::kScale:
      t.SetLocalScale({value.x, value.x, t.LocalScale().z});
      break;
    case Property::kRotation: {
      Vec3 e = t.LocalEulerAngles();
      t.SetLocalEulerAngles({e.x, e.y, value.x});
      break;
    }
    case Property::kAlpha:
      if (auto* g = target.GetComponent<Graphic>()) {
        Color c = g->GetColor();
        c.a = value.x;
        g->SetColor(c);
      }
      break;
    case Property::kActive:
      // Sample repeats this at each step, so SetActive is called only when the state really
      // changes.
      if (target.ActiveSelf() != (value.x >= 0.5f)) target.SetActive(value.x >= 0.5f);
      break;
  }
}

void Animator::Sample(const Clip& clip, float from, float to) {
  for (const Track& track : clip.tracks) {
    // Looked up by name at each step, so a target that can no longer be found is skipped and the
    // other tracks go on.
    GameObject* target = track.target.empty() ? &gameObject() : gameObject().Find(track.target);
    if (target) Apply(*target, track.property, At(track, to));
  }
  for (const Event& e : clip.events)
    if (e.time > from && e.time <= to) {
      for (auto& c : gameObject().Components())
        if (c->HasHandler(e.call)) {
          c->InvokeHandler(e.call, "");
          // Only the first component with a handler of that name gets the call.
          break;
        }
    }
}

void Animator::SetTrigger(const std::string& name) {
  auto it = clips_.find(name);
  // Leaves before the running tween is killed, so an unknown name does not interrupt the clip that
  // is playing.
  if (it == clips_.end()) {
    LogError("Animator on " + gameObject().Name() + ": no clip " + name);
    return;
  }
  tween::TweenEngine& tweens = gameObject().world().Tweens();
  if (playing_) tweens.Kill(playing_);
  const Clip& clip = it->second;
  time_ = 0;
  // Shows the first pose at once instead of waiting for the tween's first step. Starting from -1
  // puts time 0 inside the span, so events at 0 run here; later steps start from 0 and leave them
  // out.
  Sample(clip, -1, 0);
  // The value runs from 0 to the clip's length in that many seconds, and the linear ease keeps it
  // equal to the seconds played; the default ease would warp every key and event time. The setter
  // keeps a reference to the clip, which stays valid because map entries do not move when others
  // are added.
  playing_ = tweens
                 .To([] { return 0.f; },
                     [this, &clip](float t) {
                       // time_ still holds the previous step's time here, so it must be updated
                       // only after Sample has used it as the start of the span.
                       Sample(clip, time_, t);
                       time_ = t;
                     },
                     clip.length, clip.length)
                 .SetEase(tween::Ease::Linear)
                 .SetOwner(gameObject().Id())
                 .Id();
}

bool Animator::IsPlaying() const {
  // playing_ keeps its id after the clip ends, so a non-zero id alone does not mean playing; the
  // tween engine has to be asked.
  return playing_ && gameObject().world().Tweens().IsActive(playing_);
}

void Animator::OnDestroy() {
  // The tween's setter captures this animator, so it must not run once the animator is gone.
  if (playing_) gameObject().world().Tweens().Kill(playing_);
}

}  // namespace engine
