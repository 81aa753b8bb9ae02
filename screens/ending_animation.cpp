#include "screens/ending_animation.h"

#include <functional>

#include "core/user_data.h"
#include "engine/render/graphic.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace mirumoa {
namespace {

void ForEachGraphic(engine::GameObject& object, const std::function<void(engine::Graphic&)>& f) {
  for (const auto& c : object.Components())
    if (auto* g = dynamic_cast<engine::Graphic*>(c.get())) f(*g);
  for (const auto& child : object.Children()) ForEachGraphic(*child, f);
}

}  // namespace

EndingAnimation::EndingAnimation() {
  // A cue the all-plant animation calls by name when it has played.
  AddHandler("SetFlag", [this](const std::string&) { SetFlag(); });
}

void EndingAnimation::SetFlag() {
  UserData::showPopup = false;
}

void EndingAnimation::OnEnable() {
  engine::tween::TweenEngine& tweens = gameObject().world().Tweens();
  // Every picture and text of the overlay fades in from clear to its own alpha.
  ForEachGraphic(gameObject(), [&](engine::Graphic& g) {
    const float alpha = g.GetColor().a;
    engine::Color clear = g.GetColor();
    clear.a = 0;
    g.SetColor(clear);
    tweens
        .To([&g] { return g.GetColor().a; },
            [&g](float a) {
              engine::Color c = g.GetColor();
              c.a = a;
              g.SetColor(c);
            },
            alpha, kFadeSeconds)
        .SetOwner(g.gameObject().Id());
  });
  tweens.DelayedCall(kFadeSeconds, [this] { SetFlag(); }).SetOwner(gameObject().Id());
}

}  // namespace mirumoa
