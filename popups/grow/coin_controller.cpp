/*
 * Sends one coin through a random point to the counter and destroys it on arrival, all set up once
 * in Start and then run by the tween engine.
 */
#include "popups/grow/coin_controller.h"

#include "engine/device/random.h"
#include "engine/render/graphic.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace mirumoa {
namespace {

// Where the counter's coin is, seen from the coin parent of either grow place.
constexpr engine::Vec3 kCounter{-295, 665, -20};
constexpr float kFlightSeconds = 1.0f;

}  // namespace

void CoinController::Start() {
  GO = &gameObject();
  TF = &transform();
  SR = GO->GetComponent<engine::Image>();
  // Whole-number ranges leave out their upper end, so x is -180 to 0 and y is 239 to 320.
  const float x = static_cast<float>(engine::Random::Range(-180, 1));
  const float y = static_cast<float>(engine::Random::Range(239, 321));
  const float pause = engine::Random::Range(0.5f, 1.0f);
  engine::Transform* tf = TF;
  engine::GameObject* coin = GO;
  // With the pause of 0.5 to 1 s a coin is gone 1.5 to 2 s after its start. OutQuart makes it set
  // off fast and slow down towards the counter.
  GO->world()
      .Tweens()
      .Path([tf] { return tf->LocalPosition(); }, [tf](engine::Vec3 v) { tf->SetLocalPosition(v); },
            {{x, y, -20}, kCounter}, kFlightSeconds, 10)
      .SetEase(engine::tween::Ease::OutQuart)
      .SetDelay(pause)
      .SetOwner(GO->Id())
      .OnComplete([coin] { coin->Destroy(); });
}

}  // namespace mirumoa
