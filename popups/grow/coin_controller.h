#pragma once

#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace mirumoa {

// One coin of a harvest: after a short random pause it bursts to a random point and then flies
// along a curve to the coin counter, where it disappears. The ten coins of a harvest thus arrive
// one after another.
class CoinController : public engine::Component {
 public:
  engine::GameObject* GO = nullptr;
  engine::Transform* TF = nullptr;
  engine::Image* SR = nullptr;

 protected:
  void Start() override;
};

}  // namespace mirumoa
