#pragma once

#include "engine/scene/component.h"

namespace mirumoa {

// The cat at the garden's edge: its idle and happy loops and its walks out of and back into the
// garden. This first version has no skeleton yet: the walks only show or hide the cat.
class CatAnimation : public engine::Component {
 public:
  void Wait();
  void Happy();
  void StartWalk();
  void FinishWalk();
};

}  // namespace mirumoa
