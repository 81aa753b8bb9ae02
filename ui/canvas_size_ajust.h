#pragma once

#include "engine/render/canvas.h"
#include "engine/scene/component.h"

namespace mirumoa {

// Fits a canvas to the phone: tall, narrow screens (width ÷ height up to 0.55) fit the
// reference width, wider ones the reference height, so nothing is cut off either way.
class CanvasSizeAjust : public engine::Component {
 public:
  // Width ÷ height at or below which a screen counts as narrow.
  static constexpr double kNarrowAspect = 0.55;

  engine::Canvas* canvas = nullptr;

 protected:
  void OnEnable() override;
};

}  // namespace mirumoa
