/*
 * Maps an object's local space to screen pixels with one affine matrix and answers position and
 * hit questions through it. The object's topmost ancestor must carry the Canvas, or there is no
 * map and the callers answer nothing or false. The name search uses no matrix: it walks the world
 * in drawing order and keeps the last match.
 */
#include "engine/render/screen_space.h"

#include <functional>

#include "engine/render/canvas.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

Affine CanvasToScreen(const Canvas& canvas) {
  float k = canvas.ScaleFactor();
  Vec2 size = canvas.transform().Size();
  // The inverse takes the canvas's own placement back out. With k = 2 and a 360 × 640 canvas, the
  // centre lands on (360, 640) and the top edge, y = 320, on pixel row 0.
  return Affine{k, 0, 0, -k, size.x / 2 * k, size.y / 2 * k} *
         canvas.transform().LocalMatrix().Inverse();
}

std::optional<Affine> ObjectToScreen(const GameObject& object) {
  const GameObject* root = &object;
  while (root->Parent()) root = root->Parent();
  const Canvas* canvas = root->GetComponent<Canvas>();
  if (!canvas) return std::nullopt;
  return CanvasToScreen(*canvas) * object.transform().WorldMatrix();
}

std::optional<Vec2> ScreenCentre(const GameObject& object) {
  std::optional<Affine> m = ObjectToScreen(object);
  if (!m) return std::nullopt;
  const Transform& t = object.transform();
  return m->Apply(t.RectMin() + t.Size() * 0.5f);
}

bool ContainsScreenPoint(const GameObject& object, Vec2 screenPoint) {
  std::optional<Affine> m = ObjectToScreen(object);
  // An object scaled to zero has no inverse and contains no point.
  if (!m || m->Determinant() == 0) return false;
  Vec2 local = m->Inverse().Apply(screenPoint);
  const Transform& t = object.transform();
  Vec2 min = t.RectMin(), max = min + t.Size();
  return local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
}

GameObject* TopmostShown(const World& world, std::string_view name) {
  GameObject* found = nullptr;
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    // Returning here hides the whole subtree, so an active child of an inactive parent is not
    // found.
    if (!o.ActiveSelf() || o.IsDestroyed()) return;
    if (o.Name() == name) found = &o;
    for (auto& child : o.Children()) visit(*child);
  };
  for (auto& root : world.Roots())
    if (!root->GetComponent<Canvas>()) visit(*root);
  for (Canvas* canvas : Canvas::InDrawingOrder(world)) visit(canvas->gameObject());
  return found;
}

}  // namespace engine
