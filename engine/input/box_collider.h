#pragma once

#include "engine/scene/component.h"

namespace engine {

// Makes the object's rectangle receive touches without drawing anything.
class BoxCollider : public Component {};

}  // namespace engine
