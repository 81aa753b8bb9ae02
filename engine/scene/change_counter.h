#pragma once

#include <cstdint>

namespace engine {

// Bumped by every change that can alter what is drawn (placement, visibility, colours, texts,
// scene loads). The app skips drawing a frame when the count has not moved since the last one.
uint64_t VisualChangeCount();
void MarkVisualChange();

}  // namespace engine
