/*
 * Checks the notices' background colour in the garden and in the shop, and that OK closes them and
 * releases showPopup after a delay.
 */
#include "popups/grow/notice_controller.h"

#include <gtest/gtest.h>

#include "engine/render/graphic.h"
#include "engine/scene/properties.h"
#include "ui/popup_names.h"
#include "ui/popup_test_support.h"

namespace mirumoa {
namespace {

class NoticeTest : public testing::PopupSceneTest {
 protected:
  // Leaves the popup open, so the caller has to close it before opening the next.
  engine::Color Background(const char* popup) {
    NoticeController& notice = Open<NoticeController>(popup);
    return notice.baseIM->GetColor();
  }
};

TEST_F(NoticeTest, InTheShopTheBackgroundTakesTheShopsColourAndOkCloses) {
  for (const char* popup : {popup::kNoMoney, popup::kNoMovie}) {
    EXPECT_EQ(Background(popup), (engine::Color{1, 1, 1, 1})) << popup << " in the garden";
    host_->HidePopup();
  }
  UserData::SetFlag(key::kTutorialEnd, true);  // no tutorial overlay in the shop
  world_.LoadScene("ShopScene");
  Frames(1);
  // The popups opened from here on need a host in the shop scene, so host_ is pointed at a new
  // one.
  host_ = world_.CreateObject("Popup").AddComponent<PopupController>();
  for (const char* popup : {popup::kNoMoney, popup::kNoMovie}) {
    EXPECT_EQ(Background(popup), *engine::ParseHexColor(NoticeController::kShopColor)) << popup;
    // The popup Background has just opened is taken to be the host's last child.
    host_->gameObject().Children().back()->GetComponent<NoticeController>()->OnClickButtonOK();
    Frames(1);
    EXPECT_EQ(OpenPopup(), "none");
    EXPECT_TRUE(UserData::showPopup) << "held half a second";
    Seconds(0.5);
    EXPECT_FALSE(UserData::showPopup);
  }
}

}  // namespace
}  // namespace mirumoa
