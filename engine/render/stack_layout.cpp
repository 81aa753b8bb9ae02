#include "engine/render/stack_layout.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Enabled stacks, for the layout pass; a handful at a time, so a plain list is enough.
std::vector<StackLayout*> enabledStacks;

bool Flows(const GameObject& child) {
  if (!child.ActiveSelf() || child.IsDestroyed()) return false;
  const auto* element = child.GetComponent<LayoutElement>();
  return !element || !element->IgnoreLayout();
}

void Mix(uint64_t& hash, uint64_t value) {
  hash = (hash ^ value) * 1099511628211u;
}

int Depth(const GameObject& o) {
  int depth = 0;
  for (const GameObject* p = o.Parent(); p; p = p->Parent()) ++depth;
  return depth;
}

}  // namespace

StackLayout::~StackLayout() {
  std::erase(enabledStacks, this);
}

void StackLayout::OnEnable() {
  enabledStacks.push_back(this);
  dirty_ = true;
}

void StackLayout::OnDisable() {
  std::erase(enabledStacks, this);
}

void StackLayout::SetSpacing(float spacing) {
  spacing_ = spacing;
  dirty_ = true;
}

void StackLayout::SetPadding(float top, float bottom) {
  top_ = top;
  bottom_ = bottom;
  dirty_ = true;
}

void StackLayout::SetFitHeight(bool fit) {
  fitHeight_ = fit;
  dirty_ = true;
}

uint64_t StackLayout::Signature() const {
  uint64_t hash = 14695981039346656037u;
  for (auto& child : gameObject().Children())
    if (Flows(*child)) {
      Mix(hash, child->Id());
      Mix(hash, std::bit_cast<uint32_t>(child->transform().Size().y));
    }
  Mix(hash, std::bit_cast<uint32_t>(transform().Size().y));
  return hash;
}

void StackLayout::Refresh() {
  if (!dirty_ && Signature() == signature_) return;
  LayOut();
  dirty_ = false;
  signature_ = Signature();
}

void StackLayout::LayOut() {
  std::vector<Transform*> flowing;
  float content = 0;
  for (auto& child : gameObject().Children())
    if (Flows(*child)) {
      if (!flowing.empty()) content += spacing_;
      flowing.push_back(&child->transform());
      content += child->transform().Size().y;
    }

  Transform& own = transform();
  if (fitHeight_) {
    // Only the size delta is ours: stretched anchors keep their share of the parent.
    const float height = top_ + content + bottom_;
    own.SetSizeDelta({own.SizeDelta().x, own.SizeDelta().y + height - own.Size().y});
  }

  float top = top_;
  for (Transform* t : flowing) {
    const float height = t->Size().y;
    // Anchored to the top edge, so the place holds however tall the stack becomes; the
    // horizontal anchors and place stay the child's own.
    t->SetAnchors({t->AnchorMin().x, 1}, {t->AnchorMax().x, 1});
    t->SetSizeDelta({t->SizeDelta().x, height});
    t->SetAnchoredPosition({t->AnchoredPosition().x, -(top + (1 - t->Pivot().y) * height)});
    top += height + spacing_;
  }
}

void StackLayout::Configure(Properties& p) {
  if (auto spacing = p.Float("spacing")) {
    if (*spacing < 0) throw DataError("property 'spacing' cannot be negative");
    spacing_ = *spacing;
  }
  if (auto padding = p.Vector2("padding")) {
    if (padding->x < 0 || padding->y < 0)
      throw DataError("property 'padding' [top, bottom] cannot be negative");
    top_ = padding->x;
    bottom_ = padding->y;
  }
  fitHeight_ = p.Bool("fitHeight").value_or(fitHeight_);
  dirty_ = true;
}

void LayoutElement::Configure(Properties& p) {
  ignoreLayout_ = p.Bool("ignoreLayout").value_or(ignoreLayout_);
}

void RefreshStackLayouts(World& world) {
  // Inner stacks first, so a stack inside another has its height before the outer one reads it.
  std::vector<StackLayout*> stacks;
  for (StackLayout* stack : enabledStacks)
    if (&stack->gameObject().world() == &world) stacks.push_back(stack);
  std::stable_sort(stacks.begin(), stacks.end(), [](StackLayout* a, StackLayout* b) {
    return Depth(a->gameObject()) > Depth(b->gameObject());
  });
  for (StackLayout* stack : stacks) stack->Refresh();
}

}  // namespace engine
