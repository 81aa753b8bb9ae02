/*
 * Loops the object's alpha from dim_ up to full and back, half a period each way, so the default
 * 2.4 s gives 1.2 s up and 1.2 s down. Configure sets the values that Start reads, and an object
 * without a Graphic stays still.
 */
#include "screens/twinkle.h"

#include "engine/device/random.h"
#include "engine/render/graphic.h"
#include "engine/scene/game_object.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"

namespace mirumoa {

void Twinkle::Configure(engine::Properties& p) {
  period_ = p.Float("period").value_or(period_);
  dim_ = p.Float("dim").value_or(dim_);
  // A zero or negative period would give the tweens no usable length.
  if (period_ <= 0) throw engine::DataError("property 'period' should be above 0");
}

void Twinkle::Start() {
  engine::Graphic* graphic = gameObject().GetComponent<engine::Graphic>();
  if (!graphic) return;
  auto get = [graphic] { return graphic->GetColor().a; };
  auto set = [graphic](float a) {
    engine::Color c = graphic->GetColor();
    c.a = a;
    graphic->SetColor(c);
  };
  set(dim_);
  engine::tween::TweenEngine& tweens = gameObject().world().Tweens();
  const float half = period_ / 2;
  tweens.Sequence()
      .Append(tweens.To(get, set, 1.f, half).SetEase(engine::tween::Ease::InOutSine))
      .Append(tweens.To(get, set, dim_, half).SetEase(engine::tween::Ease::InOutSine))
      .SetLoops(-1)
      .SetAmbient()
      .SetDelay(engine::Random::Range(0.f, period_))
      .SetOwner(gameObject().Id());
}

}  // namespace mirumoa
