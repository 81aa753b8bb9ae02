#include "engine/scene/change_counter.h"

namespace engine {
namespace {
uint64_t changes = 1;
}

uint64_t VisualChangeCount() {
  return changes;
}
void MarkVisualChange() {
  ++changes;
}

}  // namespace engine
