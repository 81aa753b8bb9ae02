#pragma once

#include <SDL.h>

#include "engine/scene/affine.h"
#include "engine/scene/component.h"

namespace engine {

class GameObject;

// Shows its object's children only inside the object's rectangle, and lets touches reach them
// only there (a list's viewport). A turned mask clips to its rectangle's screen-aligned bounds.
class RectMask : public Component {};

// Whether the object's children are clipped by an enabled mask on it.
bool MasksChildren(const GameObject& object);

// The pixels a mask covers, given its object's local-to-pixels map: its rectangle's bounds,
// widened to whole pixels.
SDL_Rect MaskPixels(const GameObject& object, const Affine& toPixels);

}  // namespace engine
