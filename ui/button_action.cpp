/*
 * Gives a pressed object visible and audible feedback by registering touch actions on itself.
 * Configure reads the kind of feedback and the rest scale from the data, and Awake then hooks a
 * press and a release action to the object. Later touches call back into TweenScale or Tint.
 */
#include "ui/button_action.h"

#include "engine/device/log.h"
#include "engine/input/button.h"
#include "engine/render/graphic.h"
#include "engine/scene/game_object.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"
#include "ui/click_event.h"
#include "ui/sound.h"

namespace mirumoa {

void ButtonAction::Configure(engine::Properties& p) {
  actionType = p.Int("actionType").value_or(actionType);
  if (auto given = p.Float("scale")) {
    scale = *given;
    scaleGiven_ = true;
  }
  buttonName = p.String("buttonName").value_or(buttonName);
}

void ButtonAction::Awake() {
  // Configure has to run first: `scaleGiven_` tells a scale of 1 from the data apart from the
  // default 1.
  if (!scaleGiven_) scale = transform().LocalScale().x;
  engine::GameObject& self = gameObject();
  switch (actionType) {
    case kScaleFeedback:
      // Both actions sit under id 0, so another press or release registration with id 0 on this
      // object replaces the feedback. With a scale of 100 the press shrinks to 90.
      ClickEvent::SetOnPressEvent(
          self,
          [this] {
            Sound::PlaySE("tap", 1);
            TweenScale(scale - kPressShrink);
          },
          false, 0);
      ClickEvent::SetOnReleaseEvent(
          self, [this] { TweenScale(scale); }, false, 0);
      break;
    case kTintFeedback:
      if (!self.GetComponent<engine::Image>())
        engine::LogError("ButtonAction: " + self.Name() + " has no image to tint");
      ClickEvent::SetOnPressEvent(
          self,
          [this] {
            Sound::PlaySE("tap", 1);
            Tint(engine::kPressedShade);
          },
          true, 0);
      ClickEvent::SetOnReleaseEvent(
          self, [this] { Tint(1); }, false, 0);
      break;
    default:
      break;
  }
}

// The lambdas hold a reference to this object's transform, so the tween must not outlive the
// object.
void ButtonAction::TweenScale(float to) {
  engine::Transform& t = transform();
  gameObject()
      .world()
      .Tweens()
      .To([&t] { return t.LocalScale(); }, [&t](engine::Vec3 s) { t.SetLocalScale(s); },
          engine::Vec3{to, to, 1}, kTweenSeconds)
      .SetOwner(gameObject().Id());
}

void ButtonAction::Tint(float level) {
  if (auto* image = gameObject().GetComponent<engine::Image>())
    image->SetColor({level, level, level, 1});
}

}  // namespace mirumoa
