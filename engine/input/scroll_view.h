#pragma once

#include <optional>
#include <string>

#include "engine/input/drag_handler.h"
#include "engine/input/pointer.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace engine {

class GameObject;

// Scrolls a content object inside a viewport (its own object unless `viewport` names one below
// it; give the viewport a RectMask to hide what scrolls out). The finger drags the content by
// the distance it moves; on release the content glides on and slows down (`inertia`,
// `decelerationRate`: the share of speed kept after one second). Past the ends the content
// either stretches and springs back (elastic) or stops (clamped). Content shorter than the
// viewport stays at its top (and left). Its object must receive touches (an Image or a
// BoxCollider), so that drags between rows land on it. While two fingers are down the list is
// being pinched, not scrolled: it neither follows a finger nor glides nor springs back.
class ScrollView : public Component,
                   public DragHandler,
                   public WheelHandler,
                   public PointerWatcher {
 public:
  enum class Movement { kElastic, kClamped };

  // Paths of child names below the scroll view's object, as GameObject::Find takes them.
  void SetContent(std::string path);
  void SetViewport(std::string path);  // empty: the scroll view's own object
  GameObject* Content() const;
  GameObject* Viewport() const;

  bool Vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  float DecelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
  Movement GetMovement() const { return movement_; }
  void SetMovement(Movement movement) { movement_ = movement; }

  // Canvas units per second, in the viewport's axes (y up).
  Vec2 Velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  bool Dragging() const { return dragging_; }

  // 1 at the top, 0 at the bottom; 1 while the content fits the viewport.
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);
  // 0 at the left, 1 at the right; 0 while the content fits the viewport.
  float HorizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float position);
  void ScrollToTop() { SetVerticalNormalizedPosition(1); }

  bool AcceptsDrag() const override { return vertical_ || horizontal_; }
  void OnBeginDrag(const DragEvent& event) override;
  void OnDrag(const DragEvent& event) override;
  void OnEndDrag(const DragEvent& event) override;
  bool AcceptsWheel() const override { return vertical_ || horizontal_; }
  void OnWheel(Vec2 screenPosition, float dy) override;
  // A finger put down on a gliding list stops it.
  void OnTouchDown(Vec2 position, double time) override;
  void OnTouchMove(Vec2, double) override {}
  void OnTouchUp(Vec2, double) override {}

  void Configure(Properties& properties) override;
  std::optional<std::string> Validate() override;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 Size() const { return max - min; }
  };
  // Where things are, in the viewport's space, with the content laid out.
  struct Frame {
    GameObject* content = nullptr;
    GameObject* viewport = nullptr;
    Bounds viewRect, contentRect;
    Vec2 contentPivot;
  };

  std::optional<Frame> Measure() const;
  // What moves the content back into range on the scrolling axes (zero when it is in range).
  Vec2 OffsetIntoRange(const Bounds& content, const Bounds& view) const;
  static void MoveContent(const Frame& frame, Vec2 delta);
  std::optional<Vec2> ToViewport(const Frame& frame, Vec2 screen) const;
  Vec2 OnScrollingAxes(Vec2 v) const;
  float Glide(bool scrolling, float position, float offset, float& speed, float dt) const;
  static bool Pinched();

  std::string contentPath_ = "Content";
  std::string viewportPath_;
  bool vertical_ = true, horizontal_ = false, inertia_ = true;
  float decelerationRate_ = 0.135f;
  Movement movement_ = Movement::kElastic;
  float elasticity_ = 0.1f;  // seconds the spring back takes, roughly
  float wheelStep_ = 60;     // canvas units per notch

  bool dragging_ = false;
  int dragPointer_ = 0;
  Vec2 pressPoint_;    // viewport space
  Vec2 contentStart_;  // viewport space
  Vec2 velocity_;
  Vec2 previousPosition_;
  bool hasPrevious_ = false;
};

// Registers "RectMask", "GridLayout" and "ScrollView" for data files.
void RegisterScrollComponents();

}  // namespace engine
