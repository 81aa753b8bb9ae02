#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class GameObject;

// A binding made in a data file: when the button on the same object is clicked, after its
// handler, the named objects are shown or hidden. The names are looked for in the tree the
// button belongs to (up to its root), hidden objects included; a name not there is an error of
// the file.
//
//   {"type": "ShowOnClick", "show": ["HowTo"], "hide": []}
class ShowOnClick : public Component {
 public:
  void Configure(Properties& properties) override;
  std::optional<std::string> Validate() override;

 protected:
  void Awake() override;

 private:
  GameObject* Target(const std::string& name) const;

  std::vector<std::string> show_, hide_;
};

}  // namespace engine
