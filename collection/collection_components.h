#pragma once

namespace mirumoa {

// The collection's scripts by the names its scenes and templates use.
void RegisterCollectionComponents();

}  // namespace mirumoa
