#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace engine {

// Recognises a quick swipe anywhere on the screen: a touch that travels at least `minDistance`
// canvas units within `maxSeconds` and mostly sideways (when `horizontalOnly`). Listeners get the
// swipe's vector in screen pixels (x to the right, y down).
class FlickGesture : public Component, public PointerWatcher {
 public:
  using Listener = std::function<void(Vec2 screenVector)>;
  int AddListener(Listener listener);
  void RemoveListener(int id);

  void OnTouchDown(Vec2 position, double time) override;
  void OnTouchMove(Vec2 position, double time) override;
  void OnTouchUp(Vec2 position, double time) override;

  void Configure(Properties& properties) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float minDistance_ = 80;
  float maxSeconds_ = 0.5f;
  bool horizontalOnly_ = true;
  std::optional<std::pair<Vec2, double>> start_;
  std::map<int, Listener> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
