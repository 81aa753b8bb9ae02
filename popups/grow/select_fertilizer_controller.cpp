/*
 * Lets the player decide on fertilizer, or empty the whole choice, before a growth starts. The
 * handlers write the shared useSeedNumber, useAnimalNumber and useFertilizerNumber and then open
 * the grow start popup, which reads them again. The write therefore has to come before Hide. The
 * saved stock is read here but not changed.
 */
#include "popups/grow/select_fertilizer_controller.h"

#include <algorithm>
#include <string>

#include "core/user_data.h"
#include "engine/render/graphic.h"
#include "ui/palette.h"
#include "ui/popup_names.h"

namespace mirumoa {

SelectFertilizerController::SelectFertilizerController() {
  OnClick("OnClickUseFertilizer", [this] { OnClickUseFertilizer(); });
  OnClick("OnClickNoUseFertilizer", [this] { OnClickNoUseFertilizer(); });
  OnClick("OnClickButtonBatsu", [this] { OnClickButtonBatsu(); });
}

int SelectFertilizerController::Stock() {
  return std::max(0, UserData::GetInt(key::kFertilizerCount));
}

engine::Routine SelectFertilizerController::OnActiveLayout() {
  Host();
  fertilizerCountTM = &Text("FertilizerCountText");
  fertilizerCountTM->SetText(std::to_string(Stock()));
  // With none in stock Use only goes back, so it looks disabled.
  if (Stock() == 0) {
    ApplyColor(Picture("UseFertilizer"), palette::kButtonDisabled);
    SetWhite(Text("UseFertilizerText"), palette::kDimLabel);
  }
  co_return;
}

void SelectFertilizerController::OnClickUseFertilizer() {
  PlayTap();
  // With no stock the earlier choice is left as it was, and the tap still leads back.
  if (Stock() != 0) UserData::useFertilizerNumber = 1;
  Hide();
}

void SelectFertilizerController::OnClickNoUseFertilizer() {
  PlayTap();
  UserData::useFertilizerNumber = 0;
  Hide();
}

void SelectFertilizerController::OnClickButtonBatsu() {
  // Until the tutorial has ended the x is dead and silent, so the player leaves through one of the
  // two answers.
  if (!TutorialEnd()) return;
  PlayTap();
  Hide();
}

void SelectFertilizerController::Hide() {
  Open(popup::kGrowStart);
}

DeselectionController::DeselectionController() {
  OnClick("OnClickReset", [this] { OnClickReset(); });
  OnClick("Hide", [this] {
    PlayTap();
    Hide();
  });
}

engine::Routine DeselectionController::OnActiveLayout() {
  Host();
  co_return;
}

void DeselectionController::OnClickReset() {
  PlayTap();
  // Zero means nothing chosen; all three are cleared so that no fertilizer stays behind without a
  // seed and an animal.
  UserData::useSeedNumber = 0;
  UserData::useAnimalNumber = 0;
  UserData::useFertilizerNumber = 0;
  Hide();
}

void DeselectionController::Hide() {
  Open(popup::kGrowStart);
}

}  // namespace mirumoa
