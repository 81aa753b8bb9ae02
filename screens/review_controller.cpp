/*
 * Turns the answers to the review question into the next popup or a close, and saves the flag that
 * ends the asking. The same four handlers are registered whichever of the popups is open, and each
 * popup refreshes the shared object index when its layout starts.
 */
#include "screens/review_controller.h"

#include "core/url.h"
#include "core/user_data.h"
#include "engine/device/links.h"
#include "engine/device/services.h"
#include "ui/popup_names.h"

namespace mirumoa {

ReviewController::ReviewController() {
  AddHandler("OnClickButtonYes", [this](const std::string&) { OnClickButtonYes(); });
  AddHandler("OnClickButtonNo", [this](const std::string&) { OnClickButtonNo(); });
  AddHandler("OnClickButtonReview", [this](const std::string&) { OnClickButtonReview(); });
  AddHandler("OnClickButtonOk", [this](const std::string&) { OnClickButtonOk(); });
}

engine::Routine ReviewController::OnActiveLayout() {
  ObjectController::GetAllObjects(gameObject());
  // Taken right after GetAllObjects, because ObjectGO is shared and another controller's indexing
  // can change it.
  popupGO = ObjectController::ObjectGO;
  popupController = &Host();
  co_return;
}

void ReviewController::OnClickButtonYes() {
  Open(popup::kReviewYes);
}

void ReviewController::OnClickButtonNo() {
  Open(popup::kReviewNo);
  // Saved as the notice opens, so the answer counts even if the notice is never closed with its
  // button.
  UserData::SetFlag(key::kNotShowReview, true);
}

void ReviewController::OnClickButtonReview() {
  // With no link opener on the device no page opens, but the flag is still saved and the popup
  // still closes.
  if (auto* links = engine::Device().links) links->Open(URL::GetStoreURL());
  UserData::SetFlag(key::kNotShowReview, true);
  Hide();
}

void ReviewController::OnClickButtonOk() {
  Hide();
}

void ReviewController::Hide() {
  Close();
}

}  // namespace mirumoa
