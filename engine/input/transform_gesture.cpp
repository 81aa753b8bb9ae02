/*
 * Polls the touches on every update and turns the first two that began on this object into phases
 * for the listeners. seen_ makes sure a finger's start is tested once, and owned_ keeps those that
 * passed. Listeners receive only the phase and read the scale and middle from the gesture, so
 * Update stores new values before it calls Tell.
 */
#include "engine/input/transform_gesture.h"

#include <algorithm>

#include "engine/input/input_system.h"
#include "engine/render/screen_space.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

// Closer than this (pixels) the fingers have no direction and no distance worth dividing by.
constexpr float kSamePoint = 0.5f;

}  // namespace

int TransformGesture::AddListener(Listener listener) {
  listeners_[nextId_] = std::move(listener);
  return nextId_++;
}

void TransformGesture::RemoveListener(int id) {
  listeners_.erase(id);
}

void TransformGesture::Tell(Phase phase) {
  // Copied: a listener may remove itself.
  std::vector<Listener> listeners;
  // The map is walked by rising id, so listeners run in the order they were added. One removed
  // during the call still hears this phase.
  for (auto& [id, listener] : listeners_) listeners.push_back(listener);
  for (auto& listener : listeners) listener(phase);
}

void TransformGesture::Update() {
  InputSystem* input = InputSystem::Current();
  // Without an input system the list is empty, which ends an active gesture as if the fingers had
  // lifted.
  std::vector<Touch> touches = input ? input->Touches() : std::vector<Touch>{};
  auto present = [&](int id) {
    return std::any_of(touches.begin(), touches.end(),
                       [id](const Touch& t) { return t.pointerId == id; });
  };
  // Lifted ids are dropped so that an id used again later has its new start tested.
  std::erase_if(seen_, [&](int id) { return !present(id); });
  std::erase_if(owned_, [&](int id) { return !present(id); });
  for (const Touch& t : touches) {
    if (std::find(seen_.begin(), seen_.end(), t.pointerId) != seen_.end()) continue;
    seen_.push_back(t.pointerId);
    if (ContainsScreenPoint(gameObject(), t.start)) owned_.push_back(t.pointerId);
  }

  if (owned_.size() < 2) {
    if (active_) {
      active_ = false;
      deltaScale_ = 1;
      Tell(Phase::kCompleted);
    }
    return;
  }
  // The search always finds its finger, because owned_ was just reduced to ids present in touches.
  auto finger = [&](int id) {
    return std::find_if(touches.begin(), touches.end(),
                        [id](const Touch& t) { return t.pointerId == id; })
        ->position;
  };
  Vec2 a = finger(owned_[0]), b = finger(owned_[1]);
  float distance = (b - a).Length();
  Vec2 middle = (a + b) * 0.5f;
  if (!active_) {
    active_ = true;
    distance_ = distance;
    middle_ = middle;
    deltaScale_ = 1;
    Tell(Phase::kStarted);
    return;
  }
  if (distance == distance_ && middle == middle_) return;
  // From 100 to 0.2 to 150 pixels: the first step reports 1 and leaves distance_ at 100, the
  // second reports 1.5. Fingers that move together keep their distance and report 1 with a new
  // middle.
  deltaScale_ = distance_ > kSamePoint && distance > kSamePoint ? distance / distance_ : 1;
  // A distance too small to divide by waits for the fingers to part again.
  if (distance > kSamePoint || distance_ <= kSamePoint) distance_ = distance;
  middle_ = middle;
  Tell(Phase::kChanged);
}

// Ends the gesture without telling the listeners. Fingers still down count as new once updates
// resume.
void TransformGesture::OnDisable() {
  seen_.clear();
  owned_.clear();
  active_ = false;
  deltaScale_ = 1;
}

}  // namespace engine
