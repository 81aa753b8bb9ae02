/*
 * Computes where a UI rectangle sits from anchors, pivot, size delta, rotation and scale. Nothing
 * derived is cached: sizes, positions and matrices are worked out on request by climbing the
 * parents, so a change high in the tree shows up below at once. Setters store plain fields and
 * mark a visual change.
 */
#include "engine/scene/transform.h"

#include <numbers>

#include "engine/scene/change_counter.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Marks a change only when the value differs, so setting the same value every frame costs no
// redraw mark.
template <typename T>
void Assign(T& field, T value) {
  if (field == value) return;
  field = value;
  MarkVisualChange();
}

float Radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180.f;
}

}  // namespace

Transform* Transform::Parent() const {
  GameObject* p = owner_.Parent();
  return p ? &p->transform() : nullptr;
}

void Transform::SetAnchors(Vec2 min, Vec2 max) {
  Assign(anchorMin_, min);
  Assign(anchorMax_, max);
}
void Transform::SetPivot(Vec2 pivot) {
  Assign(pivot_, pivot);
}
void Transform::SetSizeDelta(Vec2 size) {
  Assign(sizeDelta_, size);
}
void Transform::SetAnchoredPosition(Vec2 position) {
  Assign(anchoredPosition_, position);
}
void Transform::SetLocalScale(Vec3 scale) {
  Assign(localScale_, scale);
}
void Transform::SetLocalEulerAngles(Vec3 degrees) {
  Assign(localEulerAngles_, degrees);
}
void Transform::SetZ(float z) {
  Assign(z_, z);
}

Vec2 Transform::ParentSize() const {
  if (Transform* p = Parent()) return p->Size();
  return World::RootSize();
}

// Equal anchors leave the size delta alone; anchors 0 to 1 in a 720 wide parent with a delta of
// -40 give 680.
Vec2 Transform::Size() const {
  Vec2 parent = ParentSize();
  return {parent.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
          parent.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Vec2 Transform::RectMin() const {
  Vec2 size = Size();
  return {-pivot_.x * size.x, -pivot_.y * size.y};
}

// The pivot picks a point between the anchors, measured from the parent's pivot. Anchors and pivot
// at 0 under a centred parent pivot, 720 wide, give (0 - 0.5) * 720 = -360, the left edge.
Vec2 Transform::AnchorReference() const {
  Vec2 parent = ParentSize();
  Vec2 parentPivot = Parent() ? Parent()->Pivot() : Vec2{0.5f, 0.5f};
  Vec2 weighted{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return {(weighted.x - parentPivot.x) * parent.x, (weighted.y - parentPivot.y) * parent.y};
}

Vec3 Transform::LocalPosition() const {
  Vec2 p = AnchorReference() + anchoredPosition_;
  return {p.x, p.y, z_};
}

// Solves for the anchored position under the present anchors, pivot and parent size; changing
// those later moves the rectangle.
void Transform::SetLocalPosition(Vec3 position) {
  SetAnchoredPosition(position.xy() - AnchorReference());
  SetZ(position.z);
}

Affine Transform::LocalMatrix() const {
  Vec3 p = LocalPosition();
  // Turning about X or Y is drawn as the flat projection: a squash, mirrored past 90 degrees.
  float sx = localScale_.x * std::cos(Radians(localEulerAngles_.y));
  float sy = localScale_.y * std::cos(Radians(localEulerAngles_.x));
  float angle = Radians(localEulerAngles_.z);
  float cs = std::cos(angle), sn = std::sin(angle);
  return {cs * sx, sn * sx, -sn * sy, cs * sy, p.x, p.y};
}

Affine Transform::WorldMatrix() const {
  Affine m = LocalMatrix();
  // Each ancestor multiplies from the left, so the innermost matrix applies first.
  for (Transform* p = Parent(); p; p = p->Parent()) m = p->LocalMatrix() * m;
  return m;
}

Vec3 Transform::WorldPosition() const {
  Vec2 p = WorldMatrix().Apply({0, 0});
  return {p.x, p.y, z_};
}

// Only x and y pass through the parent's inverse; z is stored as given.
void Transform::SetWorldPosition(Vec3 position) {
  Affine toParent = Parent() ? Parent()->WorldMatrix().Inverse() : Affine{};
  Vec2 local = toParent.Apply(position.xy());
  SetLocalPosition({local.x, local.y, position.z});
}

}  // namespace engine
