/*
 * Holds the one screen size that all canvases share and derives their scale and rectangle from it.
 * SetSize stores the size and marks a visual change; a canvas takes up the new size when Fit is
 * called.
 */
#include "engine/render/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/screen.h"
#include "engine/scene/change_counter.h"
#include "engine/scene/game_object.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
Vec2 screenSize{720, 1280};
}

Vec2 Screen::Size() {
  return screenSize;
}
void Screen::SetSize(Vec2 pixels) {
  if (pixels == screenSize) return;
  screenSize = pixels;
  MarkVisualChange();
}

// Looks only at root objects, so a canvas deeper in a tree is not listed. The stable sort keeps
// the order of the roots among equal sorting orders.
std::vector<Canvas*> Canvas::InDrawingOrder(const World& world) {
  std::vector<Canvas*> canvases;
  for (auto& root : world.Roots()) {
    if (!root->ActiveInHierarchy() || root->IsDestroyed()) continue;
    if (Canvas* c = root->GetComponent<Canvas>(); c && c->Enabled()) canvases.push_back(c);
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
  return canvases;
}

void Canvas::SetSortingOrder(int order) {
  sortingOrder_ = order;
  MarkVisualChange();
}

void Canvas::SetMatchWidthOrHeight(float match) {
  match_ = match;
  Fit();
}

// Both screen sides must be above zero for the logarithms. A 1440 × 1280 screen gives logs 1 and
// 0; match 0.5 makes that 2^0.5, about 1.41, where a plain average of the factors would give 1.5.
float Canvas::ScaleFactor() const {
  Vec2 screen = Screen::Size();
  float logWidth = std::log2(screen.x / kReferenceResolution.x);
  float logHeight = std::log2(screen.y / kReferenceResolution.y);
  return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

void Canvas::Fit() {
  Vec2 screen = Screen::Size();
  float k = ScaleFactor();
  Transform& t = transform();
  t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  t.SetPivot({0.5f, 0.5f});
  t.SetAnchoredPosition({0, 0});
  // For a 1440 × 1280 screen, match 0 gives k = 2 and a rectangle of 720 × 640; match 1 gives k =
  // 1 and 1440 × 1280.
  t.SetSizeDelta({screen.x / k, screen.y / k});
}

// Only stores the values; the rectangle follows a new match at the next Fit.
void Canvas::Configure(Properties& p) {
  sortingOrder_ = p.Int("sortingOrder").value_or(sortingOrder_);
  match_ = p.Float("matchWidthOrHeight").value_or(match_);
}

}  // namespace engine
