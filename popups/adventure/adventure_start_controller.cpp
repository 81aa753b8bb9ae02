/*
 * Prepares a trip from two shared choices, UserData::stageNumber for the destination and
 * UserData::optionNumber for the food, where 0 means not chosen. The start popup only draws these
 * choices; picking happens in the popup opened as kSelectItem, which is told the row through
 * UserData::itemType. The two small popups lead back into that round, one to choose again and one
 * to ask for a destination first. Starting stores the seed, the state kReady and a higher trip
 * count, and the garden takes it from there.
 */
#include "popups/adventure/adventure_start_controller.h"

#include "content/item_setting.h"
#include "core/user_data.h"
#include "engine/render/graphic.h"
#include "engine/scene/world.h"
#include "garden/game_manager.h"
#include "ui/popup_names.h"

namespace mirumoa {
namespace {

// Gives null when the scene has no such object or component; OnActiveLayout turns that into a
// PopupError.
ItemSetting* FindItemSetting(engine::World& world) {
  engine::GameObject* holder = world.Find("ItemSetting");
  return holder ? holder->GetComponent<ItemSetting>() : nullptr;
}

}  // namespace

AdventureStartController::AdventureStartController() {
  AddHandler("OnClickItem", [this](const std::string& type) { OnClickItem(type); });
  AddHandler("OnClickButtonStart", [this](const std::string&) { OnClickButtonStart(); });
  AddHandler("OnClickButtonBatsu", [this](const std::string&) { OnClickButtonBatsu(); });
}

engine::Routine AdventureStartController::OnActiveLayout() {
  atlasSprite = std::make_unique<AtlasSprite>("Images/ObjectTexture");
  itemSetting = FindItemSetting(gameObject().world());
  if (!itemSetting) throw PopupError(gameObject().Name() + ": the scene has no ItemSetting");
  // Choices that point outside the item table (a damaged hand-over) are dropped, not drawn.
  auto valid = [this](int id, const char* type) {
    // The count test comes first, so GetItemData is asked only for ids in the table. The type must
    // match too: a food's id left in stageNumber is dropped.
    return id != 0 && itemSetting->itemSettingDeta().count(id) &&
           itemSetting->GetItemData(id).type == type;
  };
  // A food depends on its destination, so a bad destination takes the food with it, while a bad
  // food below leaves the destination standing.
  if (UserData::stageNumber != 0 && !valid(UserData::stageNumber, "stage"))
    UserData::stageNumber = UserData::optionNumber = 0;
  if (UserData::optionNumber != 0 && !valid(UserData::optionNumber, "option"))
    UserData::optionNumber = 0;

  // Without the bag there is no food row, and the window closes up around the destination row.
  SetShown("ItemStage", true);
  SetShown("ItemOption", UserData::GetFlag(key::kOpenItem(21)));

  // The colours only show that the button is off. What stops a start without a destination is the
  // check in OnClickButtonStart.
  engine::Label& startLabel = Text("ButtonStartText");
  if (UserData::stageNumber != 0) {
    startLabel.SetColor({1, 1, 1, 1});
    SetShown("PlaceSelect", true);
    SetData("stage");
    ChangeColor(kEnabledButton);
    ChangeListColor(kListRow);
  } else {
    SetShown("PlaceNoSelect", true);
    startLabel.SetColor({1, 1, 1, 0.5f});
    ChangeColor(kDisabledButton);
    ChangeListColor(kDisabledSlot);
  }
  if (UserData::optionNumber != 0) {
    SetShown("OptionSelect", true);
    SetData("option");
  } else {
    SetShown("OptionNoSelect", true);
  }
  SetText("ShortTimeText", "3時間");
  if (UserData::GetFlag(key::kOpenItem(22))) {
    SetShown("Feather", true);
    SetText("ShortTimeText", "1時間");
  }
  // With a destination but no food yet, the foods that fit this destination are laid out for the
  // picker. The list is shared and outlives the popup, so it is cleared first; otherwise foods of
  // an earlier destination would stay in it.
  if (UserData::stageNumber != 0 && UserData::optionNumber == 0) {
    UserData::itemList.clear();
    for (int food : *itemSetting->GetItemData(UserData::stageNumber).optionItem)
      UserData::itemList.push_back(itemSetting->GetItemData(food));
  }
  co_await engine::NextFrame();
}

// Fills one row from the chosen id, which must already have passed the checks in OnActiveLayout.
// With both rows filled, itemData ends up holding the food, as that row is set last. Another type
// leaves everything as it was.
void AdventureStartController::SetData(const std::string& _type) {
  int id = 0;
  std::string image, text;
  if (_type == "stage") {
    id = UserData::stageNumber;
    image = "PlaceItemImage";
    text = "PlaceItemText";
  } else if (_type == "option") {
    id = UserData::optionNumber;
    image = "OptionItemImage";
    text = "OptionItemText";
  } else {
    return;
  }
  itemData = itemSetting->GetItemData(id);
  engine::Image& picture = Picture(image);
  picture.SetSprite(atlasSprite->GetSprite("Item" + std::to_string(id)));
  // The size is taken from the sprite, so this has to follow SetSprite.
  picture.SetNativeSize();
  SetText(text, itemData.name);
}

void AdventureStartController::ChangeColor(const std::string& _color) {
  Tint(Picture("ButtonStart"), _color);
}

void AdventureStartController::ChangeListColor(const std::string& _color) {
  Tint(Picture("ItemOption"), _color);
}

// A food needs a destination first, and a row that is already filled leads to the change popup
// instead of the picker. With destination 4 and no food, "option" goes to the picker and "stage"
// to the change popup.
void AdventureStartController::OnClickItem(const std::string& _type) {
  if (!TutorialEnd()) return;
  if (_type == "option") {
    if (UserData::stageNumber == 0) {
      Open(popup::kNotSelectDestination);
      return;
    }
    if (UserData::optionNumber != 0) {
      Open(popup::kChangeDestination);
      return;
    }
  }
  if (_type == "stage" && UserData::stageNumber != 0) {
    Open(popup::kChangeDestination);
    return;
  }
  PlayTap();
  UserData::itemType = _type;
  Open(popup::kSelectItem);
}

// Unlike the item rows and the close button, this one also works during the tutorial. The chosen
// numbers are left in place for the garden.
void AdventureStartController::OnClickButtonStart() {
  if (UserData::stageNumber == 0) return;
  PlayTap();
  UserData::itemType.clear();
  // The trip's seed is kept with the request, so a game closed before the garden's next tick
  // still knows what the cat will bring.
  UserData::SetInt(key::kGetSeedNumber,
                   GameManager::TripSeed(UserData::stageNumber, UserData::optionNumber));
  // Set after the seed, so a request is not marked ready while an older seed is still stored.
  UserData::SetAdventureState(AdventureState::kReady);
  UserData::SetInt(key::kGoAdventureCount, UserData::GetInt(key::kGoAdventureCount) + 1);
  Close();
}

void AdventureStartController::OnClickButtonBatsu() {
  if (!TutorialEnd()) return;
  PlayTap();
  // Leaving without a start gives up both choices, so the next opening begins empty.
  UserData::stageNumber = 0;
  UserData::optionNumber = 0;
  Close();
}

ChangeDestinationController::ChangeDestinationController() {
  AddHandler("OnClickButtonYes", [this](const std::string&) { OnClickButtonYes(); });
  AddHandler("OnClickButtonNo", [this](const std::string&) { OnClickButtonNo(); });
}

// The food goes together with the destination, because the foods on offer depend on it.
void ChangeDestinationController::OnClickButtonYes() {
  PlayTap();
  UserData::itemType = "stage";
  UserData::stageNumber = 0;
  UserData::optionNumber = 0;
  Open(popup::kSelectItem);
}

// Both numbers are untouched, so the start popup draws the same choices again.
void ChangeDestinationController::OnClickButtonNo() {
  PlayTap();
  Open(popup::kAdventureStart);
}

NotSelectDestinationController::NotSelectDestinationController() {
  AddHandler("OnClickButtonOK", [this](const std::string&) { OnClickButtonOK(); });
}

void NotSelectDestinationController::OnClickButtonOK() {
  PlayTap();
  // OnClickItem returned before it set itemType, so the row is named here, and it is the
  // destination and not the food that was tapped.
  UserData::itemType = "stage";
  Open(popup::kSelectItem);
}

}  // namespace mirumoa
