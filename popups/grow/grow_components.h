#pragma once

namespace mirumoa {

// Lets data files name the growing popups, their lists and rows, the garden's effects, the
// visiting bird, the shortening popup and the notices of no coins and no video.
void RegisterGrowComponents();

}  // namespace mirumoa
