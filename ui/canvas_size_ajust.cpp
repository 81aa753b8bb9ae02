/*
 * Picks which reference side a canvas matches from the screen's proportions, each time the
 * component is enabled.
 */
#include "ui/canvas_size_ajust.h"

#include "engine/device/log.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"

namespace mirumoa {

void CanvasSizeAjust::OnEnable() {
  if (!canvas) canvas = gameObject().GetComponent<engine::Canvas>();
  if (!canvas) {
    engine::LogError("CanvasSizeAjust: " + gameObject().Name() + " has no canvas");
    return;
  }
  engine::Vec2 screen = engine::Screen::Size();
  // Dividing as doubles keeps the boundary exact: 550 / 1000 equals 0.55 here, whereas a float
  // quotient would come out slightly above it and count as wide.
  double aspect = static_cast<double>(screen.x) / static_cast<double>(screen.y);
  canvas->SetMatchWidthOrHeight(aspect <= kNarrowAspect ? 0.0f : 1.0f);
}

}  // namespace mirumoa
