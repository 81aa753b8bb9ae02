/*
 * Turns the distance between two touches into a zoom factor and lays a grid out by it. Each Update
 * starts, follows or ends a pinch, and the end starts a routine that glides `scale` into its
 * resting range. UpdateScaling derives cell size, position and wrapper scale from `scale` and from
 * base values held as at scale 1, so repeated calls don't add up.
 */
#include "collection/pinch_scaling_manager.h"

#include <algorithm>

#include "engine/input/input_system.h"
#include "engine/render/grid_layout.h"
#include "engine/scene/game_object.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"

namespace mirumoa {
namespace {

// Fingers closer than this (pixels) cannot start a pinch: there is no distance to compare with.
constexpr float kSamePoint = 0.5f;

// First limited to the maximum, then raised to the minimum.
float Clamped(float value, const RangeClass& range) {
  return std::max(range.min, std::min(range.max, value));
}

RangeClass ReadRange(engine::Properties& p, const char* key, RangeClass fallback) {
  std::optional<engine::Vec2> v = p.Vector2(key);
  if (!v) return fallback;
  // Written as a negation so that a minimum that is not a number is refused too.
  if (!(v->x > 0) || v->x > v->y)
    throw engine::DataError(std::string("property '") + key +
                            "' should be [min, max], 0 < min <= max");
  return {v->x, v->y};
}

}  // namespace

void PinchScalingManager::Configure(engine::Properties& p) {
  contentPath_ = p.String("content").value_or(contentPath_);
  wrapperPath_ = p.String("wrapper").value_or(wrapperPath_);
  scale = p.Float("scale").value_or(scale);
  RangeScale = ReadRange(p, "rangeScale", RangeScale);
  RangeLimitedScale = ReadRange(p, "rangeLimitedScale", RangeLimitedScale);
  TweenSecond = p.Float("tweenSecond").value_or(TweenSecond);
  // Both values are divisors later: `scale` when the base position is taken, `TweenSecond` in each
  // step of the glide.
  if (!(scale > 0)) throw engine::DataError("property 'scale' should be more than 0");
  if (!(TweenSecond > 0)) throw engine::DataError("property 'tweenSecond' should be more than 0");
}

std::optional<std::string> PinchScalingManager::Validate() {
  engine::GameObject* grid = gameObject().Find(contentPath_);
  if (!grid || !grid->GetComponent<engine::GridLayout>())
    return "no grid \"" + contentPath_ + "\" below " + gameObject().Name();
  if (!wrapperPath_.empty() && !gameObject().Find(wrapperPath_))
    return "no wrapper \"" + wrapperPath_ + "\" below " + gameObject().Name();
  return std::nullopt;
}

void PinchScalingManager::Awake() {
  engine::GameObject* grid = gameObject().Find(contentPath_);
  content = grid ? grid->GetComponent<engine::GridLayout>() : nullptr;
  engine::GameObject* wrap = wrapperPath_.empty() ? nullptr : gameObject().Find(wrapperPath_);
  wrapper = wrap ? &wrap->transform() : nullptr;
}

void PinchScalingManager::Start() {
  if (!content) return;
  contentRect = &content->transform();
  defauldCellSize = content->CellSize();
  // Brings the position back to scale 1: at scale 2 a position of 100 gives 50, which
  // UpdateScaling multiplies to 100 again.
  center = contentRect->LocalPosition() * (1 / scale);
  UpdateScaling();
  contentRect->SetAnchoredPosition(contentRect->AnchoredPosition() * scale);
}

void PinchScalingManager::UpdateScaling() {
  if (!content) return;
  content->SetCellSize(defauldCellSize * scale);
  contentRect->SetLocalPosition(center * scale);
  if (wrapper) wrapper->SetLocalScale({scale, scale, 1});
}

void PinchScalingManager::SetNewScale(float new_scale) {
  scale = Clamped(new_scale, RangeScale);
}

void PinchScalingManager::MobileControl() {
  engine::InputSystem* input = engine::InputSystem::Current();
  if (!input || !contentRect) return;
  const std::vector<engine::Touch>& touches = input->Touches();
  const size_t n = touches.size();
  auto distance = [&] { return (touches[1].position - touches[0].position).Length(); };
  // Tested first because distance() reads touches[1]. A third finger doesn't end a pinch; the
  // first two touches go on driving it.
  if (isPinch && n < 2) {
    isPinch = false;
    StartReturnGlide();
  } else if (isPinch) {
    SetNewScale(distance() / max_distance);
    UpdateScaling();
  } else if (n == 2 && distance() > kSamePoint) {
    // Taken afresh for each pinch, since the list may have been scrolled since the last one.
    center = contentRect->LocalPosition() * (1 / scale);
    isPinch = true;
    // Holds the distance that stands for scale 1. Fingers 200 pixels apart at scale 2 store 100;
    // spread to 300 they give a zoom of 3, before the limits.
    max_distance = distance() / scale;
  }
}

void PinchScalingManager::StartReturnGlide() {
  StartRoutine(TweenLimitedScale(Clamped(scale, RangeLimitedScale)));
}

// Spreads a fixed difference over the time. From 2.5 to 2 in 0.2 seconds, a frame of 0.05 seconds
// takes off 0.125.
engine::Routine PinchScalingManager::TweenLimitedScale(float limited_scale) {
  if (scale == limited_scale) co_return;
  float elapsed = 0;
  const float difference = scale - limited_scale;
  // Linear in time and without a final snap: the last step may pass the target by one frame's
  // share.
  while (elapsed < TweenSecond) {
    const float dt = static_cast<float>(gameObject().world().DeltaTime());
    elapsed += dt;
    scale -= difference * dt / TweenSecond;
    UpdateScaling();
    co_await engine::NextFrame();
  }
}

}  // namespace mirumoa
