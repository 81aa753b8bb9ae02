/*
 * Builds the tween sequences of the garden's small motions from two helpers, one for a scale and
 * one for an image's alpha. The components set their sequence up in Start or, for the mark, on
 * each enabling, and the tween engine runs it from there. Each sequence has its object's id as
 * owner, which is how the mark can stop its own.
 */
#include "popups/grow/garden_effects.h"

#include "core/user_data.h"
#include "engine/device/random.h"
#include "engine/render/graphic.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace mirumoa {
namespace {

using engine::Vec3;
using engine::tween::TweenEngine;

// The start value comes from the transform itself, so steps appended one after another continue
// from where the last one ended.
engine::tween::Tween ScaleTo(TweenEngine& tweens, engine::Transform* tf, Vec3 end, float seconds) {
  return tweens.To([tf] { return tf->LocalScale(); }, [tf](Vec3 v) { tf->SetLocalScale(v); }, end,
                   seconds);
}

// Takes the colour afresh at each step and changes only its alpha, so a tint set in the meantime
// is kept.
engine::tween::Tween FadeTo(TweenEngine& tweens, engine::Image* image, float alpha, float seconds) {
  return tweens.To([image] { return image->GetColor().a; },
                   [image](float a) {
                     engine::Color c = image->GetColor();
                     c.a = a;
                     image->SetColor(c);
                   },
                   alpha, seconds);
}

// The plant's shapes were drawn for a plant at scale 120.
constexpr float kPlantScale = 120;

}  // namespace

void PlantAnimation::Start() {
  TF = &transform();
  // The scale found here is the base for the shapes. With a y of 60, shape(115) is 57.5 and
  // shape(120) is 60 again, so a cycle ends where it began and the endless loop does not drift.
  const Vec3 rest = TF->LocalScale();
  auto shape = [rest](float y) { return Vec3{rest.x, rest.y * y / kPlantScale, rest.z}; };
  TweenEngine& tweens = gameObject().world().Tweens();
  tweens.Sequence()
      .AppendInterval(1.5f)
      .Append(ScaleTo(tweens, TF, shape(115), 0.4f))
      .Append(ScaleTo(tweens, TF, shape(122), 0.3f))
      .Append(ScaleTo(tweens, TF, shape(120), 0.3f))
      .SetLoops(-1)
      .SetAmbient()  // it only keeps the resting garden alive
      .SetOwner(gameObject().Id());
}

void GrowMarkAnimation::OnEnable() {
  TF = &transform();
  TweenEngine& tweens = gameObject().world().Tweens();
  // Ends a pop left from an earlier showing, which would otherwise pull at the scale together with
  // the new one.
  tweens.KillOwner(gameObject().Id());
  TF->SetLocalScale({0.8f, 0.4f, 1});
  tweens.Sequence()
      .Append(ScaleTo(tweens, TF, {0.6f, 1.4f, 1}, 0.4f))
      .Append(ScaleTo(tweens, TF, {1.2f, 1.2f, 1}, 0.2f))
      .SetOwner(gameObject().Id());
}

// A mark hidden in mid-pop stops here, and the next OnEnable starts over from the flat shape.
void GrowMarkAnimation::OnDisable() {
  gameObject().world().Tweens().KillOwner(gameObject().Id());
}

void ShineAnimation::Start() {
  IM = gameObject().GetComponent<engine::Image>();
  if (IM) Cycle();
}

// A looped sequence would repeat the one pause it was built with, so each round ends by calling
// Cycle again for a new draw. A round lasts 2 or 3 s.
void ShineAnimation::Cycle() {
  TweenEngine& tweens = gameObject().world().Tweens();
  const float pause = static_cast<float>(engine::Random::Range(0, 2));
  tweens.Sequence()
      .AppendInterval(pause)
      .Append(FadeTo(tweens, IM, 1, 1))
      .Append(FadeTo(tweens, IM, 0, 1))
      .OnComplete([this] { Cycle(); })
      .SetAmbient()
      .SetOwner(gameObject().Id());
}

void HandAnimation::Start() {
  TF = &transform();
  IM = gameObject().GetComponent<engine::Image>();
  Vec3 from, to;
  // The step is read once, here, so a hand already started does not follow a later change of step.
  if (UserData::tutorialStep == 11) {
    from = {-150, -40, 0};
    to = {150, -40, 0};
  } else if (UserData::tutorialStep == 29) {
    from = {150, -40, 0};
    to = {-150, -40, 0};
  } else {
    return;
  }
  TF->SetLocalPosition(from);
  TweenEngine& tweens = gameObject().world().Tweens();
  engine::Transform* tf = TF;
  engine::tween::TweenSequence slide = tweens.Sequence();
  slide.AppendInterval(1).Append(tweens.To([tf] { return tf->LocalPosition(); },
                                           [tf](Vec3 v) { tf->SetLocalPosition(v); }, to, 1));
  // Without an image the hand still slides, in rounds of 2 s instead of 2.5 s.
  if (IM) slide.Append(FadeTo(tweens, IM, 0, 0.5f));
  slide.SetLoops(-1).SetOwner(gameObject().Id());
}

}  // namespace mirumoa
