/*
 * Drops each child of this object from the top edge to the bottom, over and over, with tweens
 * owned by the child's id. OnEnable staggers the first falls. Each Fall picks new random values,
 * places the petal and queues its movement, then ends by calling Fall again without a delay.
 * OnDisable kills the tweens, which breaks that loop.
 */
#include "screens/petal_fall.h"

#include "engine/device/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_engine.h"

namespace mirumoa {

void PetalFall::Configure(engine::Properties& p) {
  width = p.Float("width").value_or(width);
  height = p.Float("height").value_or(height);
  seconds = p.Float("seconds").value_or(seconds);
}

void PetalFall::OnEnable() {
  const auto& petals = gameObject().Children();
  // Spreads the starts evenly over one fall: with 5 petals and 5 seconds they begin at 0, 1, 2, 3
  // and 4 seconds.
  for (size_t i = 0; i < petals.size(); ++i)
    Fall(*petals[i], seconds * static_cast<float>(i) / static_cast<float>(petals.size()));
}

void PetalFall::OnDisable() {
  // Each fall queues the next, and the callbacks hold plain pointers to the petal and this
  // component, so they must not outlast the showing.
  for (auto& petal : gameObject().Children()) gameObject().world().Tweens().KillOwner(petal->Id());
}

void PetalFall::Fall(engine::GameObject& petal, float delay) {
  engine::Transform& t = petal.transform();
  // Measured from this object's top-left corner, as the petals are anchored.
  const float x = engine::Random::Range(20.f, width - 20.f);
  // The landing point may lie outside the area: with width 600, x is 20 to 580 and the petal lands
  // between -40 and 640.
  const float drift = engine::Random::Range(-60.f, 60.f);
  // An amount to turn, not a final angle, since the tween is relative: from 90, a spin of -220
  // leads to -130.
  const float spin = engine::Random::Range(-220.f, 220.f);
  const float size = engine::Random::Range(0.7f, 1.2f);
  // Y grows upwards, so the petal starts 30 above the top edge and, with height 800, travels 830
  // down to -800.
  t.SetAnchoredPosition({x, 30});
  t.SetLocalScale({size, size, 1});
  t.SetLocalEulerAngles({0, 0, engine::Random::Range(0.f, 360.f)});
  // A petal still waiting for its turn stays hidden, or it would hang at its starting place.
  petal.SetActive(delay == 0);
  engine::tween::TweenEngine& tweens = gameObject().world().Tweens();
  const uint64_t owner = petal.Id();
  engine::GameObject* p = &petal;
  tweens.Sequence()
      .AppendInterval(delay)
      .AppendCallback([p] { p->SetActive(true); })
      .Append(tweens
                  .To([&t] { return t.AnchoredPosition(); },
                      [&t](engine::Vec2 v) { t.SetAnchoredPosition(v); },
                      engine::Vec2{x + drift, -height}, seconds)
                  .SetEase(engine::tween::Ease::Linear))
      .Join(tweens
                .To([&t] { return t.LocalEulerAngles().z; },
                    [&t](float z) {
                      t.SetLocalEulerAngles({0, 0, z});
                    },
                    spin, seconds)
                .SetRelative()
                .SetEase(engine::tween::Ease::InOutSine))
      .AppendCallback([this, p] { Fall(*p, 0); })
      .SetOwner(owner);
}

}  // namespace mirumoa
