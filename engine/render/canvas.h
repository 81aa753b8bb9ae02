#pragma once

#include <vector>

#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace engine {

class World;

// The root of drawn objects. It scales the 720 × 1280 reference layout to the screen: by the
// screen's width (match 0), its height (match 1), or in between on a log scale. Canvases are drawn
// in ascending sorting order, then in the order of their objects.
class Canvas : public Component {
 public:
  // The shown canvases at the roots of the world, in the order they are drawn.
  static std::vector<Canvas*> InDrawingOrder(const World& world);

 public:
  static constexpr Vec2 kReferenceResolution{720, 1280};

  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);

  // Canvas units to screen pixels, for the current screen.
  float ScaleFactor() const;
  // Sizes the canvas's rectangle to the screen in canvas units.
  void Fit();

  void Configure(Properties& properties) override;

 protected:
  void Awake() override { Fit(); }

 private:
  int sortingOrder_ = 0;
  float match_ = 1;
};

}  // namespace engine
