/*
 * Keeps a list of the enabled layouts and, late in the frame, refreshes those of one world,
 * deepest objects first. A refresh lays out only when a setting was marked dirty or the hash of
 * the layout's inputs differs from the stored one.
 */
#include "engine/render/layout_group.h"

#include <algorithm>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Enabled layouts, for the layout pass; a handful at a time, so a plain list is enough.
std::vector<LayoutGroup*> enabledLayouts;

int Depth(const GameObject& o) {
  int depth = 0;
  for (const GameObject* p = o.Parent(); p; p = p->Parent()) ++depth;
  return depth;
}

}  // namespace

LayoutGroup::~LayoutGroup() {
  std::erase(enabledLayouts, this);
}

void LayoutGroup::OnEnable() {
  enabledLayouts.push_back(this);
  MarkDirty();
}

void LayoutGroup::OnDisable() {
  std::erase(enabledLayouts, this);
}

void LayoutGroup::Refresh() {
  if (!dirty_ && Signature() == signature_) return;
  LayOut();
  dirty_ = false;
  // Taken again after LayOut, which may change what the hash covers, such as a height fitted to
  // the rows; the earlier value would cause another layout next time.
  signature_ = Signature();
}

void InstallLayoutPass(World& world) {
  world.AddLateSystem([&world](double, double) {
    std::vector<LayoutGroup*> layouts;
    for (LayoutGroup* layout : enabledLayouts)
      if (&layout->gameObject().world() == &world) layouts.push_back(layout);
    std::stable_sort(layouts.begin(), layouts.end(), [](LayoutGroup* a, LayoutGroup* b) {
      return Depth(a->gameObject()) > Depth(b->gameObject());
    });
    for (LayoutGroup* layout : layouts) layout->Refresh();
  });
}

}  // namespace engine
