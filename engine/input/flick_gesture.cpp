/*
 * Measures a touch from its start to its lift and gives listeners the vector between the two
 * points when it is quick, long and sideways enough. The path in between is ignored, and a new
 * touch restarts the measurement.
 */
#include "engine/input/flick_gesture.h"

#include <cmath>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/scene/properties.h"

namespace engine {

int FlickGesture::AddListener(Listener listener) {
  listeners_[nextId_] = std::move(listener);
  return nextId_++;
}

void FlickGesture::RemoveListener(int id) {
  listeners_.erase(id);
}

void FlickGesture::OnEnable() {
  if (InputSystem* input = InputSystem::Current()) input->AddWatcher(this);
}

void FlickGesture::OnDisable() {
  if (InputSystem* input = InputSystem::Current()) input->RemoveWatcher(this);
  start_.reset();
}

void FlickGesture::OnTouchDown(Vec2 position, double time) {
  start_ = {position, time};
}

void FlickGesture::OnTouchMove(Vec2, double) {}

void FlickGesture::OnTouchUp(Vec2 position, double time) {
  if (!start_) return;
  auto [from, began] = *start_;
  start_.reset();
  if (time - began > maxSeconds_) return;
  Vec2 v = position - from;
  // Distances are judged in canvas units so a flick feels the same on every screen.
  float unitsPerPixel = Canvas::kReferenceResolution.x / Screen::Size().x;
  // With a canvas 720 units wide on a screen 1440 pixels wide, a swipe of 150 pixels is 75 units
  // and falls short of the default 80.
  if (v.Length() * unitsPerPixel < minDistance_) return;
  if (horizontalOnly_ && std::fabs(v.x) < std::fabs(v.y)) return;
  // Called from a copy, so a listener can remove itself without upsetting the loop.
  std::vector<Listener> copy;
  for (auto& [id, l] : listeners_) copy.push_back(l);
  for (auto& l : copy) l(v);
}

void FlickGesture::Configure(Properties& p) {
  minDistance_ = p.Float("minDistance").value_or(minDistance_);
  maxSeconds_ = p.Float("maxSeconds").value_or(maxSeconds_);
  horizontalOnly_ = p.Bool("horizontalOnly").value_or(horizontalOnly_);
}

}  // namespace engine
