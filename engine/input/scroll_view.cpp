/*
 * Scrolls a content object inside a viewport by drag, wheel or normalized position, with a glide
 * after release and either a springy or a hard stop at the ends. Drags, the wheel and Update each
 * take a fresh Measure, which puts both rectangles in the viewport's own axes (y up), ask
 * OffsetIntoRange how far the content is out of place, and shift it through MoveContent. The input
 * system drives the touch and drag calls, while Update works by the frame. They meet in velocity_:
 * Update measures it during a drag and spends it once the finger has lifted.
 */
#include "engine/input/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_system.h"
#include "engine/render/grid_layout.h"
#include "engine/render/rect_mask.h"
#include "engine/render/screen_space.h"
#include "engine/render/stack_layout.h"
#include "engine/scene/game_object.h"
#include "engine/scene/loader.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Below these the content counts as in place and at rest, so an idle list stops asking to be
// redrawn.
constexpr float kPlaceTolerance = 0.01f;
// In units per second. Decay alone only shrinks the speed by a factor, so Glide needs this cut-off
// to come to rest.
constexpr float kStopSpeed = 1;
// Spring ends this close to its target, which its decay would otherwise only approach.
constexpr float kSnapDistance = 0.05f;

float Snapped(float offset) {
  return std::fabs(offset) < kPlaceTolerance ? 0 : offset;
}

// How far the content follows a finger that pulls it `over` units past its end: less and less
// the further it goes, never more than the viewport.
float RubberBand(float over, float viewSize) {
  // An empty viewport has no length to divide by.
  if (viewSize <= 0) return 0;
  // Pulled 100 units past the end of a 400-unit viewport: 1 - 1 / 1.1375 is about 0.121, so the
  // content goes about 48 units out.
  return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.f : 1.f);
}

// A critically damped spring towards `target`, taking roughly `smoothTime` seconds.
float Spring(float current, float target, float& speed, float smoothTime, float dt) {
  float omega = 2 / std::max(1e-4f, smoothTime);
  float x = omega * dt;
  // Approximates exp(-x). From rest, 100 units away, with smoothTime 0.1 and dt 0.05: omega is 20,
  // x is 1, decay about 0.368, and (100 + 100) * 0.368 leaves about 74 units to go.
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float pull = (speed + omega * change) * dt;
  speed = (speed - omega * pull) * decay;
  float next = target + (change + pull) * decay;
  // A step that reaches or crosses the target ends there, so a long frame cannot make the content
  // swing past its end.
  if ((target - current > 0) == (next > target) || std::fabs(next - target) < kSnapDistance) {
    speed = 0;
    return target;
  }
  return next;
}

}  // namespace

void ScrollView::SetContent(std::string path) {
  contentPath_ = std::move(path);
}

void ScrollView::SetViewport(std::string path) {
  viewportPath_ = std::move(path);
}

// Looked up by path at each call, so no pointer is kept to an object that may be destroyed or
// replaced in the meantime.
GameObject* ScrollView::Content() const {
  GameObject* content = gameObject().Find(contentPath_);
  return content && !content->IsDestroyed() ? content : nullptr;
}

GameObject* ScrollView::Viewport() const {
  if (viewportPath_.empty()) return &gameObject();
  GameObject* viewport = gameObject().Find(viewportPath_);
  return viewport && !viewport->IsDestroyed() ? viewport : nullptr;
}

std::optional<ScrollView::Frame> ScrollView::Measure() const {
  Frame f;
  f.content = Content();
  f.viewport = Viewport();
  if (!f.content || !f.viewport) return std::nullopt;
  // Rows added this frame must count before the ends are judged.
  if (auto* grid = f.content->GetComponent<GridLayout>()) grid->Refresh();
  const Transform& vt = f.viewport->transform();
  const Transform& ct = f.content->transform();
  f.viewRect = {vt.RectMin(), vt.RectMin() + vt.Size()};
  // Content axes to world, then world to viewport axes. All later arithmetic on ends and offsets
  // relies on both rectangles sharing these axes.
  Affine toView = vt.WorldMatrix().Inverse() * ct.WorldMatrix();
  Vec2 min = ct.RectMin(), max = min + ct.Size();
  const Vec2 corners[4] = {toView.Apply(min), toView.Apply({max.x, min.y}),
                           toView.Apply({min.x, max.y}), toView.Apply(max)};
  f.contentRect = {corners[0], corners[0]};
  // All four corners are taken because a turned or mirrored content can have any of them as its
  // extreme.
  for (Vec2 p : corners) {
    f.contentRect.min = {std::min(f.contentRect.min.x, p.x), std::min(f.contentRect.min.y, p.y)};
    f.contentRect.max = {std::max(f.contentRect.max.x, p.x), std::max(f.contentRect.max.y, p.y)};
  }
  // The content's own origin seen from the viewport; drags and glides track this point as the
  // content's position.
  f.contentPivot = toView.Apply({0, 0});
  return f;
}

Vec2 ScrollView::OffsetIntoRange(const Bounds& content, const Bounds& view) const {
  // Content that fits stays at the viewport's top (vertical) or left (horizontal) edge.
  auto axis = [](float cmin, float cmax, float vmin, float vmax, bool pinLow) {
    if (cmax - cmin <= vmax - vmin) return Snapped(pinLow ? vmin - cmin : vmax - cmax);
    // The content is longer than the view here, so at most one end can show a gap. With a view of
    // 0 to 400 and content from -500 to 350, the answer is 50, which closes the gap at the top.
    if (cmax < vmax) return Snapped(vmax - cmax);
    if (cmin > vmin) return Snapped(vmin - cmin);
    return 0.f;
  };
  return {horizontal_ ? axis(content.min.x, content.max.x, view.min.x, view.max.x, true) : 0,
          vertical_ ? axis(content.min.y, content.max.y, view.min.y, view.max.y, false) : 0};
}

void ScrollView::MoveContent(const Frame& frame, Vec2 delta) {
  // Nothing is written when nothing moves, so a resting list leaves its transform alone.
  if (delta == Vec2{}) return;
  // The delta is in the viewport's axes; the content's position is in its parent's.
  Transform& t = frame.content->transform();
  Affine parent = t.Parent() ? t.Parent()->WorldMatrix() : Affine{};
  Affine m = parent.Inverse() * frame.viewport->transform().WorldMatrix();
  // Only the matrix's linear part is used: a delta is a direction and length, and the translation
  // would add a false jump.
  Vec2 local{m.a * delta.x + m.c * delta.y, m.b * delta.x + m.d * delta.y};
  t.SetAnchoredPosition(t.AnchoredPosition() + local);
}

std::optional<Vec2> ScrollView::ToViewport(const Frame& frame, Vec2 screen) const {
  std::optional<Affine> toScreen = ObjectToScreen(*frame.viewport);
  // A viewport scaled to nothing has no inverse, so no screen point can be placed in it.
  if (!toScreen || toScreen->Determinant() == 0) return std::nullopt;
  return toScreen->Inverse().Apply(screen);
}

Vec2 ScrollView::OnScrollingAxes(Vec2 v) const {
  return {horizontal_ ? v.x : 0, vertical_ ? v.y : 0};
}

void ScrollView::OnEnable() {
  if (InputSystem* input = InputSystem::Current()) input->AddWatcher(this);
}

void ScrollView::OnDisable() {
  // The input system keeps a bare pointer to this watcher, so it must be taken back here.
  if (InputSystem* input = InputSystem::Current()) input->RemoveWatcher(this);
  dragging_ = false;
  hasPrevious_ = false;
  velocity_ = {};
}

// Counts the zoom's own two fingers too, so a zoom by wheel or touchpad halts scrolling just as a
// real pinch does.
bool ScrollView::Pinched() {
  InputSystem* input = InputSystem::Current();
  return input && input->Touches().size() >= 2;
}

void ScrollView::OnTouchDown(Vec2 position, double) {
  // The input system lists the new touch before telling watchers, so the second finger is already
  // counted. The first finger's later OnDrag calls are then ignored; scrolling again takes a new
  // press.
  if (dragging_ && Pinched()) {
    dragging_ = false;
    velocity_ = {};
    hasPrevious_ = false;
  }
  if (dragging_) return;
  // A finger put down on a gliding list catches it.
  if (GameObject* viewport = Viewport(); viewport && ContainsScreenPoint(*viewport, position))
    velocity_ = {};
}

void ScrollView::OnBeginDrag(const DragEvent& event) {
  if (dragging_ || Pinched()) return;  // one finger scrolls at a time
  std::optional<Frame> f = Measure();
  if (!f) return;
  std::optional<Vec2> press = ToViewport(*f, event.pressPosition);
  if (!press) return;
  dragging_ = true;
  dragPointer_ = event.pointerId;
  // Measured from the press, not from where the drag was recognised, so the first OnDrag also
  // covers the distance moved before that.
  pressPoint_ = *press;
  contentStart_ = f->contentPivot;
  velocity_ = {};
}

void ScrollView::OnDrag(const DragEvent& event) {
  if (!dragging_ || event.pointerId != dragPointer_) return;
  std::optional<Frame> f = Measure();
  if (!f) return;
  std::optional<Vec2> finger = ToViewport(*f, event.position);
  if (!finger) return;
  // Worked out from the start of the drag rather than added up step by step, so a finger that
  // returns to its press point brings the content back exactly, however far it was past an end.
  Vec2 target = contentStart_ + OnScrollingAxes(*finger - pressPoint_);
  Vec2 shift = target - f->contentPivot;
  Vec2 offset =
      OffsetIntoRange({f->contentRect.min + shift, f->contentRect.max + shift}, f->viewRect);
  // The target now lies within range, which is the final place for clamped movement. Elastic
  // movement then gives back part of the overshoot: with an offset of 100 in a 400-unit view, the
  // content stays about 48 units out.
  target = target + offset;
  if (movement_ == Movement::kElastic) {
    Vec2 view = f->viewRect.Size();
    target = target - Vec2{RubberBand(offset.x, view.x), RubberBand(offset.y, view.y)};
  }
  MoveContent(*f, target - f->contentPivot);
}

void ScrollView::OnEndDrag(const DragEvent& event) {
  // velocity_ is left as it is, for Update to glide on.
  if (event.pointerId == dragPointer_) dragging_ = false;
}

void ScrollView::OnWheel(Vec2, float dy) {
  std::optional<Frame> f = Measure();
  if (!f) return;
  // Turning the wheel away from the user brings the top of the list into view.
  Vec2 shift = vertical_ ? Vec2{0, -dy * wheelStep_} : Vec2{dy * wheelStep_, 0};
  // Held to the range in elastic mode too: at the top, a notch towards the top is cancelled in
  // full.
  shift = shift +
          OffsetIntoRange({f->contentRect.min + shift, f->contentRect.max + shift}, f->viewRect);
  velocity_ = {};
  MoveContent(*f, shift);
}

// Gives one axis its next position and updates its speed. The order matters: an elastic pull back
// to the end comes before the inertia check, so it works with inertia off as well.
float ScrollView::Glide(bool scrolling, float position, float offset, float& speed,
                        float dt) const {
  if (!scrolling) {
    speed = 0;
    return position;
  }
  if (movement_ == Movement::kElastic && offset != 0)
    return Spring(position, position + offset, speed, elasticity_, dt);
  if (!inertia_) {
    speed = 0;
    return position;
  }
  // The rate is the share of speed kept after one second, whatever the frame rate. At a rate of
  // 0.25 and dt 0.5 the factor is 0.5, so a speed of 1000 drops to 500 and the content moves 250
  // units.
  speed *= std::pow(decelerationRate_, dt);
  if (std::fabs(speed) < kStopSpeed) speed = 0;
  return position + speed * dt;
}

void ScrollView::Update() {
  // Lists scroll at the finger's pace even while the game's time is slowed or paused.
  float dt = static_cast<float>(gameObject().world().UnscaledDeltaTime());
  if (Pinched()) {
    velocity_ = {};
    // Without this, the first speed measured after the pinch would span the whole pause.
    hasPrevious_ = false;
    return;
  }
  std::optional<Frame> f = Measure();
  if (!f || dt <= 0) return;
  Vec2 position = f->contentPivot;
  Vec2 offset = OffsetIntoRange(f->contentRect, f->viewRect);
  if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 next{Glide(horizontal_, position.x, offset.x, velocity_.x, dt),
              Glide(vertical_, position.y, offset.y, velocity_.y, dt)};
    if (movement_ == Movement::kClamped) {
      Vec2 shift = next - position;
      Vec2 back =
          OffsetIntoRange({f->contentRect.min + shift, f->contentRect.max + shift}, f->viewRect);
      next = next + back;
      // Stops the speed on the axis that hit its end, while the other axis glides on.
      if (back.x != 0) velocity_.x = 0;
      if (back.y != 0) velocity_.y = 0;
    }
    MoveContent(*f, next - position);
    position = next;
  }
  if (dragging_ && inertia_ && hasPrevious_) {
    Vec2 measured = (position - previousPosition_) * (1 / dt);
    // Blends over several frames to smooth out uneven finger moves. At 60 frames a second each
    // frame takes in a sixth of the new speed, so a finger held still before lifting lets the
    // speed fade and the list hardly glides.
    velocity_ = Lerp(velocity_, measured, std::min(1.f, dt * 10));
  }
  previousPosition_ = position;
  hasPrevious_ = true;
}

// 1 is the top and 0 the bottom. Content of 1000 in a view of 400 has 600 to spare; with its top
// 150 above the view's, the result is 1 - 150 / 600 = 0.75. An elastic overshoot gives values
// outside 0 to 1.
float ScrollView::VerticalNormalizedPosition() const {
  std::optional<Frame> f = Measure();
  if (!f) return 1;
  float excess = f->contentRect.Size().y - f->viewRect.Size().y;
  if (excess <= kPlaceTolerance) return 1;
  return 1 - (f->contentRect.max.y - f->viewRect.max.y) / excess;
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
  std::optional<Frame> f = Measure();
  if (!f) return;
  float excess = std::max(0.f, f->contentRect.Size().y - f->viewRect.Size().y);
  float top = f->viewRect.max.y + (1 - std::clamp(position, 0.f, 1.f)) * excess;
  // A glide still running would carry the content away from the place just set.
  velocity_.y = 0;
  MoveContent(*f, {0, top - f->contentRect.max.y});
}

float ScrollView::HorizontalNormalizedPosition() const {
  std::optional<Frame> f = Measure();
  if (!f) return 0;
  float excess = f->contentRect.Size().x - f->viewRect.Size().x;
  if (excess <= kPlaceTolerance) return 0;
  return (f->viewRect.min.x - f->contentRect.min.x) / excess;
}

// 0 is the left end. With 600 units to spare, 0.25 puts the content's left edge 150 units left of
// the view's.
void ScrollView::SetHorizontalNormalizedPosition(float position) {
  std::optional<Frame> f = Measure();
  if (!f) return;
  float excess = std::max(0.f, f->contentRect.Size().x - f->viewRect.Size().x);
  float left = f->viewRect.min.x - std::clamp(position, 0.f, 1.f) * excess;
  velocity_.x = 0;
  MoveContent(*f, {left - f->contentRect.min.x, 0});
}

// A property that is absent keeps its present value. A bad one throws, and those read before it
// stay applied.
void ScrollView::Configure(Properties& p) {
  contentPath_ = p.String("content").value_or(contentPath_);
  viewportPath_ = p.String("viewport").value_or(viewportPath_);
  vertical_ = p.Bool("vertical").value_or(vertical_);
  horizontal_ = p.Bool("horizontal").value_or(horizontal_);
  inertia_ = p.Bool("inertia").value_or(inertia_);
  if (auto rate = p.Float("decelerationRate")) {
    // At 1 or more a glide would never slow down.
    if (*rate < 0 || *rate >= 1) throw DataError("property 'decelerationRate' should be in [0, 1)");
    decelerationRate_ = *rate;
  }
  if (auto movement = p.String("movement")) {
    if (*movement == "elastic")
      movement_ = Movement::kElastic;
    else if (*movement == "clamped")
      movement_ = Movement::kClamped;
    else
      throw DataError("property 'movement' should be \"elastic\" or \"clamped\", not \"" +
                      *movement + "\"");
  }
  if (auto e = p.Float("elasticity")) {
    if (*e <= 0) throw DataError("property 'elasticity' should be more than 0 seconds");
    elasticity_ = *e;
  }
  wheelStep_ = p.Float("wheelStep").value_or(wheelStep_);
}

std::optional<std::string> ScrollView::Validate() {
  const std::string where = "ScrollView on " + gameObject().Name();
  if (!Content()) return where + ": no content object \"" + contentPath_ + "\" below it";
  GameObject* viewport = Viewport();
  if (!viewport) return where + ": no viewport object \"" + viewportPath_ + "\" below it";
  // A drag looks for its handler from the object hit upwards, so a finger between rows needs one
  // of these two to be hit.
  if (!ReceivesTouches(gameObject()) && !ReceivesTouches(*viewport))
    return where +
           ": its object or viewport needs a touch-receiving Image or a BoxCollider, "
           "or drags between rows would not reach it";
  return std::nullopt;
}

void RegisterScrollComponents() {
  ComponentRegistry::Register<RectMask>("RectMask");
  ComponentRegistry::Register<GridLayout>("GridLayout");
  ComponentRegistry::Register<StackLayout>("StackLayout");
  ComponentRegistry::Register<LayoutElement>("LayoutElement");
  ComponentRegistry::Register<ScrollView>("ScrollView");
}

}  // namespace engine
