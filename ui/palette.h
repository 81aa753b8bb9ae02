#pragma once

#include <string_view>

namespace engine {
class Graphic;
}  // namespace engine

namespace mirumoa {

// The interface colours, as the screens write them. The data files give them by the names in
// kNamed, so a change here restyles the code's tints and every scene and popup alike.
namespace palette {
inline constexpr const char* kButton = "#4292a1ff";
inline constexpr const char* kButtonDisabled = "#646464ff";
inline constexpr const char* kRow = "#535382ff";  // also an enabled slot
inline constexpr const char* kRowSelected = "#818181ff";
inline constexpr const char* kSlotDisabled = "#2e2e47ff";
inline constexpr const char* kText = "#fff6d8ff";           // cream, the texts on the night sky
inline constexpr const char* kTextOutline = "#2b2540ff";    // around titles and numbers
inline constexpr const char* kLavender = "#d9d2ffff";       // captions and second lines
inline constexpr const char* kHint = "#b8b0e8ff";           // the small hints under a list
inline constexpr const char* kPopupBackdrop = "#0c0a1aa8";  // the night behind every popup
inline constexpr const char* kTutorialDim = "#07051299";    // behind the tutorial's balloons
inline constexpr const char* kClear = "#00000000";          // a touch area that draws nothing
// A disabled-looking button's label is white at this alpha (enabled: 1).
inline constexpr float kDimLabel = 0.5f;

struct Named {
  const char* name;
  const char* hex;
};
inline constexpr Named kNamed[] = {
    {"button", kButton},
    {"buttonDisabled", kButtonDisabled},
    {"row", kRow},
    {"rowSelected", kRowSelected},
    {"slotDisabled", kSlotDisabled},
    {"text", kText},
    {"textOutline", kTextOutline},
    {"lavender", kLavender},
    {"hint", kHint},
    {"popupBackdrop", kPopupBackdrop},
    {"tutorialDim", kTutorialDim},
    {"clear", kClear},
};
}  // namespace palette

// Lets the data files name the palette's colours (before any file is loaded).
void RegisterPaletteColours();

// Tints the graphic with a "#rrggbbaa" colour; a text that does not parse leaves it unchanged.
void ApplyColor(engine::Graphic& graphic, std::string_view color);
// White at `alpha`: a label's enabled or dimmed look.
void SetWhite(engine::Graphic& graphic, float alpha);

}  // namespace mirumoa
