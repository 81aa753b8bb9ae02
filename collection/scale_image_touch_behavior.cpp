/*
 * Lets an object be enlarged by a transform gesture and moved by drags, and puts it back when R is
 * pressed or the component is disabled. Update notes where a new touch landed, and zoom, called by
 * the gesture's listener, keeps that point in place. The listener lives from OnEnable to
 * OnDisable, and drags are followed by pointer id.
 */
#include "collection/scale_image_touch_behavior.h"

#include <algorithm>

#include "engine/input/input_system.h"
#include "engine/input/transform_gesture.h"
#include "engine/render/screen_space.h"
#include "engine/scene/game_object.h"
#include "engine/scene/properties.h"

namespace mirumoa {

void ScaleImageTouchBehavior::Configure(engine::Properties& p) {
  maxZoom = p.Float("maxZoom").value_or(maxZoom);
  if (!(maxZoom >= 1)) throw engine::DataError("property 'maxZoom' should be 1 or more");
}

std::optional<std::string> ScaleImageTouchBehavior::Validate() {
  if (gameObject().GetComponent<engine::TransformGesture>()) return std::nullopt;
  return "ScaleImageTouchBehavior needs a TransformGesture on " + gameObject().Name();
}

void ScaleImageTouchBehavior::Awake() {
  _screenTransformGesture = gameObject().GetComponent<engine::TransformGesture>();
  _touchManager = engine::InputSystem::Current();
  Start();  // where to put it back, should it be disabled before its first frame
}

// Awake calls this early; when it runs again as the regular start, the position of that moment
// replaces the first one as the place PutBack returns to.
void ScaleImageTouchBehavior::Start() {
  initPos = transform().LocalPosition().xy();
  engine::Vec3 s = transform().LocalScale();
  initScale = {s.x, s.y};
}

void ScaleImageTouchBehavior::OnEnable() {
  if (_screenTransformGesture)
    gestureListener_ = _screenTransformGesture->AddListener([this](auto phase) {
      if (phase == engine::TransformGesture::Phase::kChanged) zoom();
    });
  // Touches already down count as old, so they don't become the point to zoom about.
  pressed_.clear();
  if (_touchManager)
    for (const engine::Touch& t : _touchManager->Touches()) pressed_.push_back(t.pointerId);
}

void ScaleImageTouchBehavior::OnDisable() {
  if (_screenTransformGesture) _screenTransformGesture->RemoveListener(gestureListener_);
  drags_.clear();
  PutBack();
}

void ScaleImageTouchBehavior::PutBack() {
  engine::Vec3 p = transform().LocalPosition();
  transform().SetLocalPosition({initPos.x, initPos.y, p.z});
  transform().SetLocalScale({1, 1, 1});
}

void ScaleImageTouchBehavior::OnPointerPressed() {
  if (!_touchManager) return;
  const std::vector<engine::Touch>& touches = _touchManager->Touches();
  // Forgets lifted touches, so that an id used again counts as a new press.
  std::erase_if(pressed_, [&](int id) {
    return std::none_of(touches.begin(), touches.end(),
                        [id](const engine::Touch& t) { return t.pointerId == id; });
  });
  bool first = true;
  for (const engine::Touch& t : touches) {
    if (std::find(pressed_.begin(), pressed_.end(), t.pointerId) != pressed_.end()) continue;
    pressed_.push_back(t.pointerId);
    // When several touches land in the same frame, the first in the list gives the point.
    if (first) _pointerPos = t.position;
    first = false;
  }
}

void ScaleImageTouchBehavior::Update() {
  OnPointerPressed();
  if (_touchManager && _touchManager->KeyWentDown("R")) PutBack();
}

// Gives the pressed point in the object's own units. Without an invertible mapping it gives the
// origin, and zoom then leaves the position unchanged.
engine::Vec2 ScaleImageTouchBehavior::cursorPotision() const {
  std::optional<engine::Affine> toScreen = engine::ObjectToScreen(gameObject());
  if (!toScreen || toScreen->Determinant() == 0) return {};
  return toScreen->Inverse().Apply(_pointerPos);
}

void ScaleImageTouchBehavior::zoom() {
  const float change = _screenTransformGesture->DeltaScale();
  const engine::Vec3 old = transform().LocalScale();
  const engine::Vec3 next{old.x * change, old.y * change, old.z};
  // A step beyond the limits is dropped whole, not cut to fit: at 1.9 with a maximum of 2, a
  // change of 1.1 leaves 1.9.
  if (next.x < 1 || next.x > maxZoom) return;
  // Measured before the scale changes, so that the point under the finger stays exactly there.
  const engine::Vec2 p = cursorPotision();
  const engine::Vec3 position = transform().LocalPosition();
  transform().SetLocalScale(next);
  // Going from scale 1 to 1.5 with the point at 40 moves position 0 to -20. The point was at 40
  // and still is: -20 + 1.5 * 40.
  transform().SetLocalPosition(
      {position.x - (next.x - old.x) * p.x, position.y - (next.y - old.y) * p.y, position.z});
}

void ScaleImageTouchBehavior::OnBeginDrag(const engine::DragEvent& e) {
  // Starts from the press position, so the first OnDrag includes the way covered before the drag
  // was recognised.
  drags_[e.pointerId] = e.pressPosition;
}

void ScaleImageTouchBehavior::OnDrag(const engine::DragEvent& e) {
  auto last = drags_.find(e.pointerId);
  // Ignores a pointer whose start was not recorded, or was cleared by OnDisable during the drag.
  if (last == drags_.end()) return;
  const engine::Vec2 delta = e.position - last->second;
  last->second = e.position;
  engine::GameObject* parent = gameObject().Parent();
  std::optional<engine::Affine> toScreen = parent ? engine::ObjectToScreen(*parent) : std::nullopt;
  if (!toScreen || toScreen->Determinant() == 0) return;
  // The screen's pixels to the parent's units: the linear part of the inverse only.
  const engine::Affine inverse = toScreen->Inverse();
  // With the parent drawn at 2 pixels per unit, a drag of 10 pixels moves the object 5 units.
  const engine::Vec2 local{inverse.a * delta.x + inverse.c * delta.y,
                           inverse.b * delta.x + inverse.d * delta.y};
  const engine::Vec3 p = transform().LocalPosition();
  transform().SetLocalPosition({p.x + local.x, p.y + local.y, p.z});
}

void ScaleImageTouchBehavior::OnEndDrag(const engine::DragEvent& e) {
  drags_.erase(e.pointerId);
}

}  // namespace mirumoa
