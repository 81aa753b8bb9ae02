/*
 * Holds the state of coloured rectangles, pictures and texts, and fills it from data. Changes of
 * colour, sprite, text and style made through the setters are reported by MarkVisualChange, which
 * SetColor, SetSprite and SetText skip when nothing differs. Image and Label run Graphic's
 * Configure before reading their own properties, and an absent property leaves its field as it
 * was. A sprite that fails to load does not stop Configure: Validate reports it afterwards.
 */
#include "engine/render/graphic.h"

#include "engine/scene/change_counter.h"
#include "engine/scene/game_object.h"
#include "engine/scene/properties.h"

namespace engine {

void Graphic::SetColor(Color color) {
  if (color == color_) return;
  color_ = color;
  MarkVisualChange();
}

void Graphic::Configure(Properties& p) {
  color_ = p.Colour("color").value_or(color_);
  raycastTarget_ = p.Bool("raycastTarget").value_or(raycastTarget_);
}

void Image::SetSprite(SpritePtr sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  MarkVisualChange();
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  transform().SetSizeDelta(sprite_->NativeSize());
}

void Image::Configure(Properties& p) {
  Graphic::Configure(p);
  if (auto path = p.String("sprite")) {
    sprite_ = SpriteLibrary::Load(*path);
    // Remembers the path, as a null sprite alone cannot tell a failed load from an image that
    // names none.
    if (!sprite_) missingSprite_ = *path;
  }
  if (auto b = p.Field("border")) {
    std::vector<float> n = b->Numbers<float>(4, "[left, bottom, right, top]");
    border_ = {n[0], n[1], n[2], n[3]};
  }
  preserveAspect_ = p.Bool("preserveAspect").value_or(preserveAspect_);
  solid_ = p.Bool("solid").value_or(solid_);
  // Comes after the sprite is loaded, since the size is taken from it; without a sprite the
  // rectangle is left alone.
  if (p.Bool("nativeSize").value_or(false) && sprite_)
    gameObject().transform().SetSizeDelta(sprite_->NativeSize());
}

std::optional<std::string> Image::Validate() {
  if (!missingSprite_.empty()) return "Image: no picture " + missingSprite_ + " among the assets";
  return std::nullopt;
}

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  MarkVisualChange();
}

void Label::SetStyle(const TextStyle& style) {
  // Styles are not compared, so setting an equal one still reports a change.
  style_ = style;
  MarkVisualChange();
}

void Label::Configure(Properties& p) {
  Graphic::Configure(p);
  text_ = p.String("text").value_or(text_);
  style_.size = p.Float("fontSize").value_or(style_.size);
  style_.lineSpacing = p.Float("lineSpacing").value_or(style_.lineSpacing);
  style_.wrap = p.Bool("wrap").value_or(style_.wrap);
  style_.shrinkToFit = p.Bool("shrinkToFit").value_or(style_.shrinkToFit);
  style_.outlineWidth = p.Float("outline").value_or(style_.outlineWidth);
  style_.outlineColor = p.Colour("outlineColor").value_or(style_.outlineColor);
  if (auto a = p.String("align")) {
    // Two words: horizontal then vertical, e.g. "center middle".
    const std::string& s = *a;
    if (s.find("left") != std::string::npos)
      style_.horizontalAlign = HorizontalAlign::kLeft;
    else if (s.find("right") != std::string::npos)
      style_.horizontalAlign = HorizontalAlign::kRight;
    else if (s.find("center") != std::string::npos)
      style_.horizontalAlign = HorizontalAlign::kCenter;
    else
      throw DataError("property 'align' should name left, center or right, not \"" + s + "\"");
    // The vertical word is optional and an unknown one is no error: "left" alone gives left and
    // middle, while a missing horizontal word throws above.
    if (s.find("top") != std::string::npos)
      style_.verticalAlign = VerticalAlign::kTop;
    else if (s.find("bottom") != std::string::npos)
      style_.verticalAlign = VerticalAlign::kBottom;
    else
      style_.verticalAlign = VerticalAlign::kMiddle;
  }
}

}  // namespace engine
