#pragma once

#include "engine/math/vec.h"
#include "engine/scene/affine.h"

namespace engine {

class GameObject;

// A rectangle transform in the style of the usual UI toolkits: anchors in the parent's
// rectangle, a pivot, a size, and a position of the pivot relative to the anchors. Axes point
// right and up; units are canvas units (720 × 1280 reference). The anchored position and the
// local position are two views of one placement.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }
  Transform* Parent() const;

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  Vec2 SizeDelta() const { return sizeDelta_; }
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  Vec3 LocalScale() const { return localScale_; }
  Vec3 LocalEulerAngles() const { return localEulerAngles_; }
  float Z() const { return z_; }

  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetSizeDelta(Vec2 size);
  void SetAnchoredPosition(Vec2 position);
  void SetLocalScale(Vec3 scale);
  void SetLocalEulerAngles(Vec3 degrees);
  void SetZ(float z);

  // The pivot's position in the parent's space, whose origin is the parent's pivot.
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);

  // The rectangle's size after anchoring (stretched anchors follow the parent's size).
  Vec2 Size() const;
  // Bottom-left corner of the rectangle relative to its own pivot.
  Vec2 RectMin() const;

  // Local space (origin at the pivot) to the parent's local space, and to the root's space.
  Affine LocalMatrix() const;
  Affine WorldMatrix() const;
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 position);

 private:
  Vec2 ParentSize() const;
  Vec2 AnchorReference() const;  // where anchored position 0 puts the pivot, in parent space

  GameObject& owner_;
  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  Vec2 anchoredPosition_{};
  Vec3 localScale_{1, 1, 1};
  Vec3 localEulerAngles_{};
  float z_ = 0;
};

}  // namespace engine
