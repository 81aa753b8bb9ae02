#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace engine {

class World;

// What the engine's layouts (GridLayout, StackLayout) share: each places its object's shown
// children, and lays them out again whenever what it depends on (its Signature: which children
// are shown, their sizes, its own) changed, checked every frame and by the layout pass after the
// frame's routines and tweens, so parts made or shown in a routine never show unplaced.
class LayoutGroup : public Component {
 public:
  ~LayoutGroup() override;

  // Lays the children out now if anything changed since the last time; cheap otherwise.
  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override { Refresh(); }

  // A setting changed: lay out again at the next refresh.
  void MarkDirty() { dirty_ = true; }
  virtual void LayOut() = 0;
  virtual uint64_t Signature() const = 0;

  static constexpr uint64_t kSignatureSeed = 14695981039346656037u;
  static void Mix(uint64_t& hash, uint64_t value) { hash = (hash ^ value) * 1099511628211u; }

 private:
  bool dirty_ = true;
  uint64_t signature_ = 0;
};

// Adds to the world a pass, after its routines and tweens, that lays out the grids and stacks
// whose children changed during the frame, inner ones first (a window that closes up around its
// parts gives a grid inside it its size). Once per world.
void InstallLayoutPass(World& world);

}  // namespace engine
