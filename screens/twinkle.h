#pragma once

#include "engine/scene/component.h"

namespace mirumoa {

// A star that slowly brightens and dims on its own rhythm, for the title's night sky. Each starts
// at a random moment so the sky never blinks in step.
class Twinkle : public engine::Component {
 public:
  void Configure(engine::Properties& properties) override;

 protected:
  void Start() override;

 private:
  float period_ = 2.4f;  // seconds from dim to bright and back
  float dim_ = 0.15f;    // alpha at its dimmest
};

}  // namespace mirumoa
