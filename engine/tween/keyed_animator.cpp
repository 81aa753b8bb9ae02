/*
 * Plays named clips that move, scale, turn, fade or switch objects over time and call handlers at
 * set moments. Configure turns JSON into clips_, Validate checks them against the scene, and
 * SetTrigger starts one by running a linear tween whose value is the clip time. Each tween step
 * goes through Sample, which poses the tracks with At and Apply and then fires the events passed
 * since time_. clips_ must stay unchanged while a clip plays, because the running tween refers
 * into it.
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

using nlohmann::json;

// Names are matched exactly, including case, and a curve without a row here cannot be chosen from
// clip data.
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

// Refusing unknown fields turns a misspelt name into a load error instead of a silently ignored
// setting. It also has to run before the fields are read, since json::value throws its own error
// type on anything but an object.
void OnlyKeys(const json& object, std::initializer_list<const char*> keys,
              const std::string& where) {
  if (!object.is_object()) throw DataError(where + " should be an object");
  for (const auto& [key, value] : object.items())
    if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; }))
      throw DataError(where + ": unknown field '" + key + "'");
}

float Number(const json& value, const std::string& where) {
  if (!value.is_number()) throw DataError(where + " should be a number");
  return value.get<float>();
}

}  // namespace

std::optional<tween::Ease> EaseByName(const std::string& name) {
  for (const auto& [n, ease] : kEases)
    if (name == n) return ease;
  return std::nullopt;
}

// Any fault in the data throws DataError with the clip's name. A clip is stored only once it has
// been read in full, though clips read before the faulty one stay in clips_.
void Animator::Configure(Properties& p) {
  std::optional<json> clips = p.Raw("clips");
  if (!clips) throw DataError("Animator: property 'clips' is missing");
  if (!clips->is_object()) throw DataError("Animator: 'clips' should map trigger names to clips");
  for (const auto& [name, data] : clips->items()) {
    const std::string where = "clip " + name;
    OnlyKeys(data, {"tracks", "events"}, where);
    Clip clip;
    for (const json& t : data.value("tracks", json::array())) {
      const std::string at = where + " track";
      OnlyKeys(t, {"target", "property", "keys", "ease"}, at);
      Track track;
      // An empty target means the animator's own object; Validate and Sample both read it that
      // way.
      track.target = t.value("target", "");
      const std::string property = t.value("property", "");
      const std::pair<const char*, Property> properties[] = {{"position", Property::kPosition},
                                                             {"scale", Property::kScale},
                                                             {"rotation", Property::kRotation},
                                                             {"alpha", Property::kAlpha},
                                                             {"active", Property::kActive}};
      auto known = std::find_if(std::begin(properties), std::end(properties),
                                [&](const auto& pr) { return property == pr.first; });
      if (known == std::end(properties))
        throw DataError(at + ": unknown property '" + property + "'");
      track.property = known->second;
      if (t.contains("ease")) {
        // The type is tested first so that a number or null is reported as an unknown ease and not
        // as a JSON type error.
        std::optional<tween::Ease> ease =
            t["ease"].is_string() ? EaseByName(t["ease"].get<std::string>()) : std::nullopt;
        if (!ease) throw DataError(at + ": unknown ease " + t["ease"].dump());
        track.ease = *ease;
      }
      // At reads the first and last key without checking, so a track must have at least one.
      if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty())
        throw DataError(at + " on '" + track.target + "' needs keys");
      for (const json& k : t["keys"]) {
        if (!k.is_array() || k.size() != 2) throw DataError(at + ": a key is [time, value]");
        Key key{Number(k[0], at + " key time"), {}};
        const json& v = k[1];
        if (track.property == Property::kPosition) {
          if (!v.is_array() || v.size() != 2) throw DataError(at + ": a position is [x, y]");
          key.value = {Number(v[0], at + " x"), Number(v[1], at + " y")};
        } else if (track.property == Property::kActive) {
          if (!v.is_boolean()) throw DataError(at + ": 'active' keys are true or false");
          // Stored as 1 or 0 so that every track can share one key type; Apply turns it back into
          // a bool at 0.5.
          key.value.x = v.get<bool>() ? 1.f : 0.f;
        } else {
          key.value.x = Number(v, at + " value");
        }
        // Equal times are allowed and make a jump: with keys at 0, 1, 1 and 2, time 1 already
        // shows the second of the pair.
        if (!track.keys.empty() && key.time < track.keys.back().time)
          throw DataError(at + " on '" + track.target + "': keys must be in time order");
        track.keys.push_back(key);
      }
      // The clip lasts until its latest key or event, so an event after the final key still gets
      // its turn.
      clip.length = std::max(clip.length, track.keys.back().time);
      clip.tracks.push_back(std::move(track));
    }
    for (const json& e : data.value("events", json::array())) {
      OnlyKeys(e, {"time", "call"}, where + " event");
      if (!e.contains("call") || !e["call"].is_string())
        throw DataError(where + ": an event names the handler it calls");
      // A missing time becomes a JSON null, which Number refuses.
      clip.events.push_back(
          {Number(e.value("time", json()), where + " event time"), e["call"].get<std::string>()});
      clip.length = std::max(clip.length, clip.events.back().time);
    }
    clips_[name] = std::move(clip);
  }
}

// Returns the first problem found, or nothing when every clip fits the scene. Clips must be
// configured and the target objects present by then.
std::optional<std::string> Animator::Validate() {
  for (const auto& [name, clip] : clips_) {
    for (const Track& t : clip.tracks) {
      GameObject* target = t.target.empty() ? &gameObject() : gameObject().Find(t.target);
      if (!target)
        return "Animator: clip " + name + " animates " + t.target + ", which is not there";
      // Apply skips a fade on an object without a Graphic, so the mistake would otherwise go
      // unnoticed during play.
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

// Times outside the keys hold the first or last value. Those early returns also guarantee that the
// search below finds a key with another one before it.
Vec2 Animator::At(const Track& track, float time) {
  const std::vector<Key>& keys = track.keys;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Key& k) { return t < k.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  // A switch holds its value until the next key's time and is never blended.
  if (track.property == Property::kActive) return a.value;
  const float span = b.time - a.time;
  // The ease runs anew between each pair of keys, not once over the track. With linear keys of 10
  // at 1 s and 30 at 3 s, time 1.5 gives f = 0.25 and a value of 15.
  const float f = span > 0 ? tween::EvaluateEase(track.ease, (time - a.time) / span) : 1.f;
  return a.value + (b.value - a.value) * f;
}

void Animator::Apply(GameObject& target, Property property, Vec2 value) {
  Transform& t = target.transform();
  switch (property) {
    case Property::kPosition:
      t.SetAnchoredPosition(value);
      break;
    case Property::kScale:
      // One number scales both x and y, while the depth scale is kept.
      t.SetLocalScale({value.x, value.x, t.LocalScale().z});
      break;
    case Property::kRotation: {
      Vec3 e = t.LocalEulerAngles();
      // Only the z angle is animated; the other two are written back as read.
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
      // Sample comes through here on every step, so SetActive is called only when the state really
      // changes.
      if (target.ActiveSelf() != (value.x >= 0.5f)) target.SetActive(value.x >= 0.5f);
      break;
  }
}

void Animator::Sample(const Clip& clip, float from, float to) {
  for (const Track& track : clip.tracks) {
    GameObject* target = track.target.empty() ? &gameObject() : gameObject().Find(track.target);
    // A target that can no longer be found is skipped, and the other tracks go on.
    if (target) Apply(*target, track.property, At(track, to));
  }
  for (const Event& e : clip.events)
    if (e.time > from && e.time <= to) {
      // The first component that has the handler takes the call; later ones are not asked.
      for (auto& c : gameObject().Components())
        if (c->HasHandler(e.call)) {
          c->InvokeHandler(e.call, "");
          break;
        }
    }
}

// An unknown name is logged and leaves a clip that is already playing alone.
void Animator::SetTrigger(const std::string& name) {
  auto it = clips_.find(name);
  if (it == clips_.end()) {
    LogError("Animator on " + gameObject().Name() + ": no clip " + name);
    return;
  }
  tween::TweenEngine& tweens = gameObject().world().Tweens();
  // Without this, the old tween would go on writing time_ and posing objects alongside the new
  // one.
  if (playing_) tweens.Kill(playing_);
  const Clip& clip = it->second;
  time_ = 0;
  // Shows the first pose at once instead of waiting for a tween step. Starting from -1 lets events
  // at time 0 fire here, and later steps start from 0, so they do not repeat them.
  Sample(clip, -1, 0);
  // The tween runs from 0 to the clip's length in that same duration, so its value equals the
  // seconds played. That holds only with the Linear ease, which must be set because the tween
  // default is OutQuad.
  playing_ = tweens
                 .To([] { return 0.f; },
                     [this, &clip](float t) {
                       Sample(clip, time_, t);
                       // Updated after Sample, which needs the previous step's time as the lower
                       // bound for events.
                       time_ = t;
                     },
                     clip.length, clip.length)
                 .SetEase(tween::Ease::Linear)
                 .SetOwner(gameObject().Id())
                 .Id();
}

bool Animator::IsPlaying() const {
  // playing_ keeps its id after the clip has ended, so the tween engine has to be asked.
  return playing_ && gameObject().world().Tweens().IsActive(playing_);
}

void Animator::OnDestroy() {
  // The tween's callback captures this, so it must not run once the component is gone.
  if (playing_) gameObject().world().Tweens().Kill(playing_);
}

}  // namespace engine
