#pragma once

#include <string>

#include "engine/math/vec.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/text/text_style.h"

namespace engine {

// Something drawn in its object's rectangle, with a colour that multiplies it. A graphic that
// receives touches makes its rectangle a target for pointer events.
class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color);
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool receives) { raycastTarget_ = receives; }

  void Configure(Properties& properties) override;

 private:
  Color color_{};
  bool raycastTarget_ = true;
};

// A sprite stretched over the rectangle, or drawn nine-sliced (corners kept, edges and middle
// stretched) when a border is set.
class Image : public Graphic {
 public:
  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite);
  // Sizes the rectangle to the sprite's native size.
  void SetNativeSize();
  // Border of the nine-slice in canvas units (left, bottom, right, top); zero for none.
  struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
  };
  const Border& SliceBorder() const { return border_; }
  bool PreserveAspect() const { return preserveAspect_; }
  // Without a sprite, a solid image fills its rectangle with its colour; others draw nothing.
  bool Solid() const { return solid_; }
  void SetSolid(bool solid) { solid_ = solid; }

  void Configure(Properties& properties) override;
  std::optional<std::string> Validate() override;

 private:
  SpritePtr sprite_;
  std::string missingSprite_;  // a path the data named that has no picture
  Border border_;
  bool preserveAspect_ = false;
  bool solid_ = false;
};

// A text drawn in the rectangle, in the graphic's colour (the style's own colour is not used).
class Label : public Graphic {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);

  void Configure(Properties& properties) override;

 private:
  std::string text_;
  TextStyle style_;
};

}  // namespace engine
