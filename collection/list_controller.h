#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace mirumoa {

// A plain list for trying out layouts: when it starts it fills its content with 30 copies of a
// button template, their texts numbered "1" to "30".
//   {"type": "ListController", "content": "Viewport/Content", "button": "Prefabs/X"}
class ListController : public engine::Component {
 public:
  static constexpr int kCount = 30;
  engine::Transform* contentRectTransform = nullptr;
  std::string button;

  void Configure(engine::Properties& properties) override;
  std::optional<std::string> Validate() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::string contentPath_;
};

}  // namespace mirumoa
