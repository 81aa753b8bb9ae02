#pragma once

#include <optional>

#include "engine/math/vec.h"
#include "engine/scene/affine.h"

namespace engine {

class Canvas;
class GameObject;

// From a canvas's own space (origin at its centre, y up) to screen pixels (origin top-left).
Affine CanvasToScreen(const Canvas& canvas);

// From an object's local space to screen pixels; nothing when it is not under a canvas.
std::optional<Affine> ObjectToScreen(const GameObject& object);

// The screen position of the centre of the object's rectangle.
std::optional<Vec2> ScreenCentre(const GameObject& object);

// Whether a screen point falls inside the object's rectangle.
bool ContainsScreenPoint(const GameObject& object, Vec2 screenPoint);

}  // namespace engine
