#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace mirumoa {

// A touch handler attached at run time to a scene object that is not an interface button. Every
// touch passes the same guards before the registered actions run: a short wait after the handler
// is enabled, a one-second lock after an accepted touch (unless chain clicks are allowed), a
// three-frame lock against very fast repeats, and a refusal while the scene-change fade runs.
// The five kinds below differ only in the pointer event that triggers them.
class ClickEventBase : public engine::Component, public engine::PointerHandler {
 public:
  using Action = std::function<void()>;

  static constexpr double antiChainClickWait = 1.0;  // scaled seconds
  static constexpr double firstClickWaitWait = 0.3;  // scaled seconds
  static constexpr int kHighSpeedLockFrames = 3;

  // By registration id, in the order each id was first registered; they run in that order.
  std::vector<std::pair<int, Action>> action;
  bool enableChainClick = false;
  bool antiChainClick = false;
  bool antiHighSpeedClick = false;
  bool firstClickWait = false;
  engine::RoutineId antiChainClickRoutine = 0;
  engine::RoutineId antiHighSpeedClickRoutine = 0;
  engine::RoutineId firstClickWaitRoutine = 0;

  // Stores `run` under `uniqueId`, replacing (in place) what that id held.
  void SetAction(int uniqueId, Action run);
  // The guarded entry of every kind.
  void MainAction(const engine::PointerEvent& event);

  bool Handles(engine::PointerEventKind kind) const override { return kind == trigger_; }
  void OnPointer(engine::PointerEventKind kind, const engine::PointerEvent& event) override;

 protected:
  explicit ClickEventBase(engine::PointerEventKind trigger) : trigger_(trigger) {}
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The refusal's log line, or nullptr when the touch may act.
  const char* Refusal() const;
  engine::Routine ReleaseChainLock();
  engine::Routine ReleaseHighSpeedLock();
  engine::Routine ReleaseFirstClickWait();

  engine::PointerEventKind trigger_;
};

// A touch pressed and released on the object.
class OnPointerClickEvent : public ClickEventBase {
 public:
  OnPointerClickEvent() : ClickEventBase(engine::PointerEventKind::kClick) {}
};

// A touch going down on the object.
class OnPointerPressEvent : public ClickEventBase {
 public:
  OnPointerPressEvent() : ClickEventBase(engine::PointerEventKind::kDown) {}
};

// The release of a touch that went down on the object.
class OnPointerUpEvent : public ClickEventBase {
 public:
  OnPointerUpEvent() : ClickEventBase(engine::PointerEventKind::kUp) {}
};

// A pointer entering the object.
class OnPointerEnterEvent : public ClickEventBase {
 public:
  OnPointerEnterEvent() : ClickEventBase(engine::PointerEventKind::kEnter) {}
};

// A pointer leaving the object.
class OnPointerExitEvent : public ClickEventBase {
 public:
  OnPointerExitEvent() : ClickEventBase(engine::PointerEventKind::kExit) {}
};

}  // namespace mirumoa
