/*
 * Checks the helpers a popup inherits, on a live instance that a host opened from a template
 * written by the fixture. SetUp writes the template, opens it and keeps both the host and the
 * popup's component for the tests. One test looks up objects and texts and reads the error for a
 * missing name. The other closes the popup and counts frames until the shared flag falls.
 */
#include "ui/popup_base.h"

#include <gtest/gtest.h>

#include "ui/framework_test_support.h"
#include "ui/popup_controller.h"

namespace mirumoa {
namespace {

class SamplePopup : public PopupBase {
 public:
  using PopupBase::Close;
  using PopupBase::Object;
  using PopupBase::SetText;
  using PopupBase::Text;
};

class PopupBaseTest : public testing::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::ComponentRegistry::Register<SamplePopup>("SamplePopup");
    Write("Prefabs/Popup/Popup_Sample.json", R"({"object": {"name": "Popup_Sample",
      "components": [{"type": "SamplePopup"}],
      "children": [{"name": "Frame", "children": [
        {"name": "NameText", "components": [{"type": "Text", "text": "?"}]}]}]}})");
    host_ = world_.CreateObject("Popup").AddComponent<PopupController>();
    host_->OpenPopup("Popup_Sample");
    // The opened instance carries the template's name plus "(Clone)", so the plain name would not
    // find it.
    popup_ = host_->gameObject().Find("Popup_Sample(Clone)")->GetComponent<SamplePopup>();
  }
  PopupController* host_ = nullptr;
  SamplePopup* popup_ = nullptr;
};

TEST_F(PopupBaseTest, FindsItsObjectsByNameOrPathAndNamesWhatIsMissing) {
  EXPECT_EQ(&popup_->Object("NameText"), &popup_->Object("Frame/NameText"));
  popup_->SetText("NameText", "ひまわり");
  EXPECT_EQ(popup_->Text("NameText").Text(), "ひまわり");
  EXPECT_EQ(&popup_->Host(), host_);
  try {
    popup_->Object("PriceText");
    FAIL() << "no error";
  } catch (const PopupError& e) {
    EXPECT_STREQ(e.what(), "Popup_Sample(Clone): object PriceText does not exist");
  }
  EXPECT_THROW(popup_->Text("Frame"), PopupError) << "an object without a text";
}

TEST_F(PopupBaseTest, TheCloseHoldsTheScreenBehindForHalfASecond) {
  Frames(2);
  popup_->Close();
  Frames(1);
  EXPECT_TRUE(host_->gameObject().Children().empty());
  EXPECT_TRUE(UserData::showPopup);
  // One frame has already run since the close, so this makes 32. At 60 frames a second the 0.5 s
  // delay is 30 frames.
  Frames(31);
  EXPECT_FALSE(UserData::showPopup);
}

}  // namespace
}  // namespace mirumoa
