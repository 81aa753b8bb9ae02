#pragma once

#include <optional>
#include <string>

#include "engine/math/vec.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class GridLayout;
class Transform;
}  // namespace engine

namespace mirumoa {

struct RangeClass {
  float min = 1, max = 1;
};

// Zooms a grid of equal cells under two fingers. While they pinch, the zoom is the zoom at the
// pinch's start times the ratio of their distance now to their distance then, held within
// `RangeScale`; when they lift, it glides back linearly into `RangeLimitedScale` over
// `TweenSecond`. Zooming sets the grid's cell size, its position (about its parent's origin, so
// a list zooms about the middle of its view) and the scale of an optional wrapper. The grid
// should scale its cells and fit its size, so its rows grow whole and its scroll view follows.
//   {"type": "PinchScalingManager", "content": "Viewport/Content", "wrapper": "Page",
//    "scale": 1, "rangeScale": [0.8, 2], "rangeLimitedScale": [1, 1.6], "tweenSecond": 0.2}
class PinchScalingManager : public engine::Component {
 public:
  engine::GridLayout* content = nullptr;
  engine::Transform* wrapper = nullptr;
  engine::Transform* contentRect = nullptr;
  float scale = 1;
  RangeClass RangeScale{0.5f, 3};
  RangeClass RangeLimitedScale{1, 2};
  float TweenSecond = 0.2f;
  bool isPinch = false;
  engine::Vec3 center;
  engine::Vec2 defauldCellSize;
  float max_distance = 0;

  void SetNewScale(float new_scale);
  void UpdateScaling();
  // The glide back into the resting range, frame by frame.
  engine::Routine TweenLimitedScale(float limited_scale);

  void Configure(engine::Properties& properties) override;
  std::optional<std::string> Validate() override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override { MobileControl(); }

 private:
  void MobileControl();
  void StartReturnGlide();

  std::string contentPath_, wrapperPath_;
};

}  // namespace mirumoa
