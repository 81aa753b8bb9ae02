#pragma once

#include "ui/object_controller.h"
#include "ui/popup_base.h"

namespace mirumoa {

// The review question and its two answers ("Popup_ReviewFirst", "Popup_ReviewYes",
// "Popup_ReviewNo"), one controller for all three. A "no", or a visit to the store page, means
// the question is never asked again ("NotShowReview"); a "yes" closed without reviewing leaves
// it for the next time. Its buttons play no sound.
class ReviewController : public PopupBase {
 public:
  ReviewController();

  PopupController* popupController = nullptr;
  // The open review popup's objects by name.
  static inline ObjectIndex popupGO = std::make_shared<ObjectMap>();

  engine::Routine OnActiveLayout() override;
  void OnClickButtonYes();
  void OnClickButtonNo();
  void OnClickButtonReview();
  void OnClickButtonOk();
  void Hide();
};

}  // namespace mirumoa
