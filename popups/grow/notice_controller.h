#pragma once

#include <string>

#include "ui/popup_base.h"

namespace engine {
class Image;
}

namespace mirumoa {

// A one-button notice over the garden or the shop: "OK" plays the tap and closes it. In the shop
// its background takes the shop's notice colour.
class NoticeController : public PopupBase {
 public:
  static constexpr const char* kShopColor = "#5a564eff";

  NoticeController();

  PopupController* popupController = nullptr;
  engine::Image* baseIM = nullptr;

  void OnClickButtonOK();
  void Hide();
  // Tints the background; a text that is not a "#rrggbbaa" colour changes nothing.
  void ChangeColor(const std::string& _color);

 protected:
  void Awake() override;
};

// "Popup_NoMoney": too few coins for what was asked.
class NoMoneyController : public NoticeController {};

// "Popup_NoMovie": no rewarded video could be shown.
class NoMovieController : public NoticeController {};

}  // namespace mirumoa
