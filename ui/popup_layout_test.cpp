#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/user_data.h"
#include "engine/render/screen_space.h"
#include "tests/support/test_world.h"

namespace mirumoa {
namespace {

// A rectangle on the canvas, y down.
struct Box {
  float top, bottom;
};

class PopupLayoutTest : public testing::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    UserData::SetFlag(key::kTutorialEnd, true);
  }
  // The object's rectangle on the test's 720 x 1280 screen, the canvas's own size.
  Box CanvasBox(const engine::GameObject& object) const {
    std::optional<engine::Affine> m = engine::ObjectToScreen(object);
    EXPECT_TRUE(m) << object.Name();
    if (!m) return {};
    const engine::Transform& t = object.transform();
    const float a = m->Apply(t.RectMin()).y, b = m->Apply(t.RectMin() + t.Size()).y;
    return {std::min(a, b), std::max(a, b)};
  }
};

// Each popup closes up around what it shows: its parts, top to bottom, neither overlap nor leave a
// band between them, and the window ends close to its first and last part, whatever is hidden.
TEST_F(PopupLayoutTest, EachPopupLaysItselfOutForWhatItShows) {
  // A titled window's title sits in its header; a title-less one starts with its content.
  constexpr float kMaxGap = 40, kMaxEdge = 70;
  struct Case {
    const char* what;
    const char* scene;
    std::function<void()> before;   // the save and shared state the player has reached
    std::vector<const char*> taps;  // how the player opens the popup
    const char* popup;
    std::vector<const char*> parts;  // what it shows, top to bottom
    bool header;                     // the moonlit top of a titled window
  } const cases[] = {
      {"fertilizer: a video, no price",
       "ShopScene",
       [] {},
       {"ShopList1"},
       "Popup_BuyItem",
       {"ItemFrame", "NameText", "DescriptionText", "ButtonAd"},
       false},
      {"a map: with its price",
       "ShopScene",
       [] {},
       {"ShopList2"},
       "Popup_BuyItem",
       {"ItemFrame", "NameText", "DescriptionText", "Price", "Held", "BuyItem"},
       false},
      {"adventure start before the bag",
       "GameScene",
       [] {},
       {"Cat"},
       "Popup_AdventureStart",
       {"TitleText", "ItemStage", "Duration", "ButtonStart"},
       true},
      {"adventure start with the bag",
       "GameScene",
       [] { UserData::SetFlag(key::kOpenItem(21), true); },
       {"Cat"},
       "Popup_AdventureStart",
       {"TitleText", "ItemStage", "ItemOption", "Duration", "ButtonStart"},
       true},
      {"a notice without a title",
       "GameScene",
       [] {
         UserData::SetFlag(key::kOpenItem(2), true);
         UserData::stageNumber = 2;
       },
       {"Cat", "ItemStage"},
       "Popup_ChangeDestination",
       {"MessageText", "Buttons"},
       false},
      {"the item picker before a row is chosen",
       "GameScene",
       [] { UserData::SetFlag(key::kOpenItem(2), true); },
       {"Cat", "ItemStage"},
       "Popup_SelectItem",
       {"TitleText", "Viewport", "DescriptionPanel", "HintText", "ButtonOk"},
       true},
      {"an item's detail: its box as tall as its words",
       "ListItemScene",
       [] { UserData::SetFlag(key::kOpenItem(1), true); },
       {"Item1"},
       "Popup_DetailItem",
       {"TitleText", "Slot", "NameText", "DescriptionText"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UserData::stageNumber = UserData::optionNumber = 0;
    UserData::SetFlag(key::kOpenItem(21), false);
    c.before();
    Open(c.scene);
    Seconds(1.5);
    for (const char* tap : c.taps) {
      Tap(tap);
      Seconds(0.6);
    }
    const std::string popup = std::string(c.popup) + "(Clone)";
    ASSERT_NE(Find(popup), nullptr);

    const Box frame = CanvasBox(Get(popup + "/Frame"));
    std::vector<Box> boxes;
    for (const char* part : c.parts) {
      ASSERT_TRUE(Shown(popup + "/" + part)) << part;
      boxes.push_back(CanvasBox(Get(popup + "/" + part)));
    }
    EXPECT_LE(boxes.front().top - frame.top, kMaxEdge) << "above " << c.parts.front();
    EXPECT_GE(boxes.front().top, frame.top) << c.parts.front();
    for (size_t i = 1; i < boxes.size(); ++i) {
      const float gap = boxes[i].top - boxes[i - 1].bottom;
      EXPECT_GE(gap, 0) << c.parts[i - 1] << " overlaps " << c.parts[i];
      EXPECT_LE(gap, kMaxGap) << "a band between " << c.parts[i - 1] << " and " << c.parts[i];
    }
    EXPECT_LE(frame.bottom - boxes.back().bottom, kMaxEdge) << "below " << c.parts.back();
    EXPECT_GE(frame.bottom, boxes.back().bottom) << c.parts.back();
    const std::string header = popup + "/Header";
    EXPECT_EQ(Find(header) && Shown(header), c.header);
  }
}

// The item picker's description box says what it is for before a row is chosen, and what
// "使用しない" means once that row is.
TEST_F(PopupLayoutTest, TheItemPickersBoxIsNeverAnEmptyPlate) {
  const std::string box = "Popup_SelectItem(Clone)/";
  const auto shownText = [&] {
    const std::string description = Text(box + "DescriptionText");
    if (!description.empty()) return description;
    return Shown(box + "DescriptionHint") ? Text(box + "DescriptionHint") : std::string();
  };
  Open("GameScene");
  Seconds(1.5);
  Tap("Cat");
  Seconds(0.6);
  Tap("ItemStage");
  Seconds(0.6);
  EXPECT_EQ(shownText(), "地図はショップで買えます") << "no map yet";

  Tap("ButtonBatsu");
  Seconds(0.6);
  Tap("ButtonBatsu");
  Seconds(1);
  UserData::SetFlag(key::kOpenItem(2), true);
  UserData::SetFlag(key::kOpenItem(21), true);
  UserData::SetFlag(key::kOpenItem(8), true);
  Tap("Cat");
  Seconds(0.6);
  Tap("ItemStage");
  Seconds(0.6);
  EXPECT_EQ(shownText(), "選んだ地図の説明がここに出ます");
  Tap("Item1");
  EXPECT_FALSE(Shown(box + "DescriptionHint"));
  EXPECT_NE(Text(box + "DescriptionText"), "");
  Tap("ButtonOk");
  Seconds(0.6);
  Tap("ItemOption");
  Seconds(0.6);
  EXPECT_EQ(shownText(), "選んだ食べ物の説明がここに出ます");
  Tap("NoItem");
  EXPECT_EQ(Text(box + "DescriptionText"), "") << "使用しない has no description of its own";
  EXPECT_EQ(shownText(), "食べ物を持たずに、ぼうけんに出かけます");
  Tap("Item1");
  EXPECT_FALSE(Shown(box + "DescriptionHint"));
}

}  // namespace
}  // namespace mirumoa
