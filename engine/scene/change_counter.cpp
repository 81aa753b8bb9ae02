/*
 * Keeps two counts for the whole program, both starting at 1; a change made inside an ambient
 * scope raises just the first.
 */
#include "engine/scene/change_counter.h"

namespace engine {
namespace {
uint64_t changes = 1;
uint64_t livelyChanges = 1;
int ambientDepth = 0;
}  // namespace

uint64_t VisualChangeCount() {
  return changes;
}
uint64_t LivelyChangeCount() {
  return livelyChanges;
}
void MarkVisualChange() {
  ++changes;
  if (ambientDepth == 0) ++livelyChanges;
}

AmbientScope::AmbientScope(bool ambient) : ambient_(ambient) {
  // A scope made with false leaves the depth alone, so it does not cancel an ambient scope around
  // it.
  if (ambient_) ++ambientDepth;
}
AmbientScope::~AmbientScope() {
  if (ambient_) --ambientDepth;
}

}  // namespace engine
