#pragma once

namespace mirumoa {

// Lets data files name the growing popups, their lists and rows, and the garden's effects.
void RegisterGrowComponents();

}  // namespace mirumoa
