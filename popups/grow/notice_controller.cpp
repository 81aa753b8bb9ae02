/*
 * Runs the one-button notices: Awake finds the background and tints it when the active scene is
 * the shop, and OK closes the popup.
 */
#include "popups/grow/notice_controller.h"

#include "engine/device/log.h"
#include "engine/render/graphic.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"

namespace mirumoa {

NoticeController::NoticeController() {
  AddHandler("OnClickButtonOK", [this](const std::string&) { OnClickButtonOK(); });
}

void NoticeController::Awake() {
  // A layout lacking a part is logged instead of letting the error escape; baseIM can then stay
  // null, which ChangeColor tests for.
  try {
    popupController = &Host();
    baseIM = &Picture("Frame");
  } catch (const PopupError& fault) {
    engine::LogError(fault.what());
    return;
  }
  if (gameObject().world().ActiveScene() == "ShopScene") ChangeColor(kShopColor);
}

void NoticeController::OnClickButtonOK() {
  PlayTap();
  Hide();
}

void NoticeController::Hide() {
  Close();
}

void NoticeController::ChangeColor(const std::string& _color) {
  std::optional<engine::Color> color = engine::ParseHexColor(_color);
  if (color && baseIM) baseIM->SetColor(*color);
}

}  // namespace mirumoa
