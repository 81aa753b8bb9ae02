#include "engine/render/stack_layout.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/graphic.h"
#include "engine/scene/game_object.h"
#include "engine/scene/properties.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_renderer.h"

namespace engine {
namespace {

bool Flows(const GameObject& child) {
  if (!child.ActiveSelf() || child.IsDestroyed()) return false;
  const auto* element = child.GetComponent<LayoutElement>();
  return !element || !element->IgnoreLayout();
}

// The text a child fits its height to, or nothing.
const Label* FittedText(const GameObject& child) {
  const auto* element = child.GetComponent<LayoutElement>();
  return element && element->FitText() ? child.GetComponent<Label>() : nullptr;
}

// A child's height in the stack: a fitted text's lines at its width, anything else its own. The
// text is drawn at the window's pixel scale, where glyph widths round differently and a line
// may break one word sooner: the box is as tall as the text needs at any of the usual scales, so
// a last line is never cut off.
float FlowHeight(const GameObject& child) {
  const Transform& t = child.transform();
  const Label* label = FittedText(child);
  if (!label) return t.Size().y;
  if (label->Text().empty()) return 0;
  const TextStyle style = StyleForText(label->Text(), label->Style());
  float height = 0;
  for (float scale : {1.0f, 1.5f, 2.0f, 3.0f})
    height = std::max(height, MeasureText(label->Text(), style, t.Size().x, scale).y);
  return std::ceil(height);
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
      Mix(hash, std::bit_cast<uint32_t>(child->transform().LocalScale().y));
      if (const Label* label = FittedText(*child)) {
        Mix(hash, std::hash<std::string>{}(label->Text()));
        Mix(hash, std::bit_cast<uint32_t>(child->transform().Size().x));
      }
    }
  Mix(hash, std::bit_cast<uint32_t>(transform().Size().y));
  return hash;
}

void StackLayout::LayOut() {
  struct Part {
    Transform* t;
    float height, above;  // its own height; the room between it and the part above
  };
  std::vector<Part> flowing;
  float content = 0;
  for (auto& child : gameObject().Children())
    if (Flows(*child)) {
      float above = 0;
      if (!flowing.empty()) {
        const auto* element = child->GetComponent<LayoutElement>();
        above = spacing_ + (element ? element->SpaceBefore() : 0);
      }
      const float height = FlowHeight(*child);
      flowing.push_back({&child->transform(), height, above});
      // A scaled part takes the room it is seen to take.
      content += above + height * std::abs(child->transform().LocalScale().y);
    }

  Transform& own = transform();
  if (fitHeight_) {
    // Only the size delta is ours: stretched anchors keep their share of the parent.
    const float height = top_ + content + bottom_;
    own.SetSizeDelta({own.SizeDelta().x, own.SizeDelta().y + height - own.Size().y});
  }

  float top = top_;
  for (auto [t, height, above] : flowing) {
    top += above;
    const float seen = height * std::abs(t->LocalScale().y);
    // Anchored to the top edge, so the place holds however tall the stack becomes; the
    // horizontal anchors and place stay the child's own.
    t->SetAnchors({t->AnchorMin().x, 1}, {t->AnchorMax().x, 1});
    t->SetSizeDelta({t->SizeDelta().x, height});
    t->SetAnchoredPosition({t->AnchoredPosition().x, -(top + (1 - t->Pivot().y) * seen)});
    top += seen;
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
  fitText_ = p.Bool("fitText").value_or(fitText_);
  if (auto space = p.Float("spaceBefore")) {
    if (*space < 0) throw DataError("property 'spaceBefore' cannot be negative");
    spaceBefore_ = *space;
  }
}

}  // namespace engine
