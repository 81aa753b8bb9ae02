#include "engine/render/stack_layout.h"

#include <bit>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/properties.h"

namespace engine {
namespace {

bool Flows(const GameObject& child) {
  if (!child.ActiveSelf() || child.IsDestroyed()) return false;
  const auto* element = child.GetComponent<LayoutElement>();
  return !element || !element->IgnoreLayout();
}

}  // namespace

void StackLayout::SetSpacing(float spacing) {
  spacing_ = spacing;
  MarkDirty();
}

void StackLayout::SetPadding(float top, float bottom) {
  top_ = top;
  bottom_ = bottom;
  MarkDirty();
}

void StackLayout::SetFitHeight(bool fit) {
  fitHeight_ = fit;
  MarkDirty();
}

uint64_t StackLayout::Signature() const {
  uint64_t hash = kSignatureSeed;
  for (auto& child : gameObject().Children())
    if (Flows(*child)) {
      Mix(hash, child->Id());
      Mix(hash, std::bit_cast<uint32_t>(child->transform().Size().y));
    }
  Mix(hash, std::bit_cast<uint32_t>(transform().Size().y));
  return hash;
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
  MarkDirty();
}

void LayoutElement::Configure(Properties& p) {
  ignoreLayout_ = p.Bool("ignoreLayout").value_or(ignoreLayout_);
}

}  // namespace engine
