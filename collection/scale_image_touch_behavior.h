#pragma once

#include <map>
#include <vector>

#include "engine/input/drag_handler.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace engine {
class InputSystem;
class TransformGesture;
}  // namespace engine

namespace mirumoa {

// Zooms and drags one picture: two fingers zoom it between 1 and `maxZoom` times, keeping the
// point under the finger that went down last where it is (a step that would cross a limit is
// dropped whole); a finger drags it; disabling it (closing what shows it) or the "r" key puts it
// back. Needs a TransformGesture on the same object, and a touch-receiving image there.
class ScaleImageTouchBehavior : public engine::Component, public engine::DragHandler {
 public:
  float maxZoom = 3;
  engine::TransformGesture* _screenTransformGesture = nullptr;
  engine::InputSystem* _touchManager = nullptr;
  engine::Vec2 initPos;
  engine::Vec2 initScale{1, 1};
  engine::Vec2 _pointerPos;

  void zoom();
  // The last pressed pointer in the picture's own rectangle coordinates (origin at its pivot).
  engine::Vec2 cursorPotision() const;

  bool AcceptsDrag() const override { return true; }
  void OnBeginDrag(const engine::DragEvent& e) override;
  void OnDrag(const engine::DragEvent& e) override;
  void OnEndDrag(const engine::DragEvent& e) override;

  void Configure(engine::Properties& properties) override;
  std::optional<std::string> Validate() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // The first pointer of those pressed since the last frame, as the touch manager reports them.
  void OnPointerPressed();
  void PutBack();

  int gestureListener_ = 0;
  std::vector<int> pressed_;           // fingers seen down
  std::map<int, engine::Vec2> drags_;  // the last screen position of each dragging finger
};

}  // namespace mirumoa
