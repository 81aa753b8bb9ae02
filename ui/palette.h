#pragma once

#include <string_view>

namespace engine {
class Graphic;
}  // namespace engine

namespace mirumoa {

// The interface colours, as the screens write them.
namespace palette {
inline constexpr const char* kButton = "#4292a1ff";
inline constexpr const char* kButtonDisabled = "#646464ff";
inline constexpr const char* kRow = "#535382ff";  // also an enabled slot
inline constexpr const char* kRowSelected = "#818181ff";
inline constexpr const char* kSlotDisabled = "#2e2e47ff";
// A disabled-looking button's label is white at this alpha (enabled: 1).
inline constexpr float kDimLabel = 0.5f;
}  // namespace palette

// Tints the graphic with a "#rrggbbaa" colour; a text that does not parse leaves it unchanged.
void ApplyColor(engine::Graphic& graphic, std::string_view color);
// White at `alpha`: a label's enabled or dimmed look.
void SetWhite(engine::Graphic& graphic, float alpha);

}  // namespace mirumoa
