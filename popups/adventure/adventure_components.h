#pragma once

namespace mirumoa {

// The cat's trip popups by the names their templates use: the start, the destination notices, the
// animal picker, the return and the finish.
void RegisterAdventureComponents();

}  // namespace mirumoa
