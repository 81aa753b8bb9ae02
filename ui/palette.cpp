/*
 * Applies colours to graphics, parsing the hex text anew on each call, and publishes every kNamed
 * entry under its name; SetWhite needs no parsing and varies only the alpha.
 */
#include "ui/palette.h"

#include <string>

#include "engine/render/graphic.h"
#include "engine/scene/named_colours.h"
#include "engine/scene/properties.h"

namespace mirumoa {

void ApplyColor(engine::Graphic& graphic, std::string_view color) {
  if (std::optional<engine::Color> parsed = engine::ParseHexColor(std::string(color)))
    graphic.SetColor(*parsed);
}

void RegisterPaletteColours() {
  for (const palette::Named& colour : palette::kNamed)
    engine::NamedColours::Register(colour.name, colour.hex);
}

void SetWhite(engine::Graphic& graphic, float alpha) {
  graphic.SetColor({1, 1, 1, alpha});
}

}  // namespace mirumoa
