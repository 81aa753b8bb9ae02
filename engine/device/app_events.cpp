/*
 * Keeps one pause flag and one set of listeners for the whole process, and calls the listeners in
 * the order they were added when the flag changes.
 */
#include "engine/device/app_events.h"

#include <vector>

namespace engine {
namespace {

struct State {
  std::map<int, AppEvents::Listener> listeners;
  int nextId = 1;
  bool paused = false;
};

State& Get() {
  static State state;
  return state;
}

}  // namespace

int AppEvents::AddPauseListener(Listener listener) {
  State& s = Get();
  s.listeners[s.nextId] = std::move(listener);
  return s.nextId++;
}

void AppEvents::RemovePauseListener(int id) {
  Get().listeners.erase(id);
}

void AppEvents::SetPaused(bool paused) {
  State& s = Get();
  if (s.paused == paused) return;
  s.paused = paused;
  // Calling from a copy lets a listener add or remove listeners without upsetting the loop; one
  // removed during the round is still called.
  std::vector<Listener> copy;
  for (auto& [id, l] : s.listeners) copy.push_back(l);
  for (auto& l : copy) l(paused);
}

bool AppEvents::Paused() {
  return Get().paused;
}

void AppEvents::Clear() {
  // Listeners are not told. The id counter runs on, so an old id cannot remove a listener added
  // later.
  Get().listeners.clear();
  Get().paused = false;
}

}  // namespace engine
