/*
 * Pairs OnEnable with OnDisable and steps a component's routines. StartRoutine runs the first step
 * at once and lists what remains; ResumeRoutines runs the later steps. Stopping a routine only
 * marks its entry, and entries are erased at the end of ResumeRoutines, so indices hold while
 * routines start or stop one another.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/device/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
RoutineId nextRoutineId = 1;
}

Component::~Component() = default;

Transform& Component::transform() const {
  return owner_->transform();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Awake, or under an inactive object, only the flag changes; GameObject reads it when it
  // wakes or activates the component.
  if (!owner_ || !awoken_ || !owner_->ActiveInHierarchy()) return;
  if (enabled && !enabledCalled_) {
    // Set before the call, so that an OnEnable which disables its own component still gets the
    // matching OnDisable.
    enabledCalled_ = true;
    OnEnable();
  } else if (!enabled && enabledCalled_) {
    enabledCalled_ = false;
    StopAllRoutines();
    OnDisable();
  }
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && owner_ && !owner_->IsDestroyed() && owner_->ActiveInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
  RoutineId id = nextRoutineId++;
  try {
    routine.Resume();
  } catch (const std::exception& e) {
    LogError("routine on " + owner_->Name() + " failed: " + e.what());
    // The caller still gets an id, but it was never listed, so IsRunning answers false for it.
    return id;
  }
  if (!routine.Done()) routines_.push_back({id, std::move(routine), owner_->world().FramesEnded()});
  return id;
}

void Component::StopRoutine(RoutineId id) {
  for (auto& r : routines_)
    if (r.id == id) r.stopped = true;
}

void Component::StopAllRoutines() {
  for (auto& r : routines_) r.stopped = true;
}

bool Component::IsRunning(RoutineId id) const {
  return std::any_of(routines_.begin(), routines_.end(),
                     [id](const RunningRoutine& r) { return r.id == id && !r.stopped; });
}

void Component::ResumeRoutines(double scaledDelta, double realDelta) {
  // Routines started during this frame already ran their first step; they wait for the next.
  const uint64_t ended = owner_->world().FramesEnded();
  // The count is taken first, so routines added during the loop are not visited in this pass.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count && i < routines_.size(); ++i) {
    // Asked again for each entry, because the routine before it may have disabled the component or
    // destroyed its object.
    if (routines_[i].stopped || !IsActiveAndEnabled()) continue;
    // A routine started when 7 frames had ended is passed over while the count is 7 and may step
    // once it is 8.
    if (routines_[i].startedBeforeFrameEnd >= ended) continue;
    if (!routines_[i].routine.Ready(scaledDelta, realDelta)) continue;
    // The routine may start others (growing the vector), so it is moved out while it runs.
    Routine running = std::move(routines_[i].routine);
    try {
      running.Resume();
    } catch (const std::exception& e) {
      LogError("routine on " + owner_->Name() + " failed: " + e.what());
      // Indexed afresh, since the vector may have moved its entries during Resume. A routine that
      // throws is dropped and the others carry on.
      routines_[i].stopped = true;
    }
    routines_[i].routine = std::move(running);
  }
  std::erase_if(routines_, [](const RunningRoutine& r) { return r.stopped || r.routine.Done(); });
}

void Component::InvokeHandler(const std::string& name, const std::string& argument) {
  auto it = handlers_.find(name);
  if (it != handlers_.end()) it->second(argument);
}

void Component::AddHandler(const std::string& name, Handler handler) {
  // A second handler under the same name replaces the first.
  handlers_[name] = std::move(handler);
}

void Component::Configure(Properties&) {}

}  // namespace engine
