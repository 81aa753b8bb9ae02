#pragma once

#include <optional>
#include <string_view>

#include "engine/math/vec.h"
#include "engine/scene/affine.h"

namespace engine {

class Canvas;
class GameObject;
class World;

// From a canvas's own space (origin at its centre, y up) to screen pixels (origin top-left).
Affine CanvasToScreen(const Canvas& canvas);

// From an object's local space to screen pixels; nothing when it is not under a canvas.
std::optional<Affine> ObjectToScreen(const GameObject& object);

// The screen position of the centre of the object's rectangle.
std::optional<Vec2> ScreenCentre(const GameObject& object);

// The shown object of that name drawn on top: objects off the canvases first, then the canvases
// as they are drawn, the last match winning. Nothing when none is shown.
GameObject* TopmostShown(const World& world, std::string_view name);

// Whether a screen point falls inside the object's rectangle.
bool ContainsScreenPoint(const GameObject& object, Vec2 screenPoint);

}  // namespace engine
