#pragma once

#include "engine/scene/component.h"

namespace mirumoa {

// Petals drifting down over an area: each child picture falls from the top edge to the bottom in
// `seconds`, swaying and turning as it goes, and starts again from a new place, for as long as
// the object is shown. {"type": "PetalFall", "width": 680, "height": 760, "seconds": 5.5}
class PetalFall : public engine::Component {
 public:
  float width = 600, height = 800, seconds = 5;

  void Configure(engine::Properties& properties) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Fall(engine::GameObject& petal, float delay);
};

}  // namespace mirumoa
