/*
 * Builds a string constant for each popup and an array of all of them from one list macro, so a
 * name added to the list reaches both. The constants have to be declared first, since the array is
 * filled with them, and its size follows from the list. The two helper macros are undefined after
 * use, while the list macro stays available to includers.
 */
#pragma once

#include <array>

namespace mirumoa::popup {

// Every popup of the game, by the name its template is stored under ("Prefabs/Popup/" + name).
// The open popup's object is that name followed by "(Clone)".
#define MIRUMOA_POPUP_NAMES(NAME) \
  NAME(GrowStart)                 \
  NAME(SelectSeed)                \
  NAME(SelectAnimal)              \
  NAME(SelectFertilizer)          \
  NAME(Deselection)               \
  NAME(SelectItem)                \
  NAME(GrowShortened)             \
  NAME(Harvest)                   \
  NAME(GetFertilizer)             \
  NAME(GetFertilizerAfter)        \
  NAME(BuyItem)                   \
  NAME(BuyItemAfter)              \
  NAME(NewItem)                   \
  NAME(NoMoney)                   \
  NAME(NoMovie)                   \
  NAME(AdventureStart)            \
  NAME(ChangeDestination)         \
  NAME(NotSelectDestination)      \
  NAME(AdventureReturn)           \
  NAME(AdventureFinish)           \
  NAME(OpenAnimal)                \
  NAME(DetailSeed)                \
  NAME(DetailItem)                \
  NAME(DetailPlant)               \
  NAME(DetailAnimal)              \
  NAME(ReviewFirst)               \
  NAME(ReviewYes)                 \
  NAME(ReviewNo)

// The name is pasted after "k" and also turned into text: NAME(Harvest) gives kHarvest =
// "Popup_Harvest".
#define MIRUMOA_DECLARE_POPUP_NAME(name) inline constexpr const char* k##name = "Popup_" #name;
MIRUMOA_POPUP_NAMES(MIRUMOA_DECLARE_POPUP_NAME)
#undef MIRUMOA_DECLARE_POPUP_NAME

#define MIRUMOA_LIST_POPUP_NAME(name) k##name,
inline constexpr std::array kAll = {MIRUMOA_POPUP_NAMES(MIRUMOA_LIST_POPUP_NAME)};
#undef MIRUMOA_LIST_POPUP_NAME

}  // namespace mirumoa::popup
