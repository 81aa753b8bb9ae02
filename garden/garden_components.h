#pragma once

namespace mirumoa {

// The garden's scripts by the names its scene and templates use: the grow places' and the trip's
// timers, the animals and the cat.
void RegisterGardenComponents();

}  // namespace mirumoa
