#include "popups/grow/select_item_controller.h"

#include "content/item_setting.h"
#include "core/user_data.h"
#include "engine/render/graphic.h"
#include "garden/game_manager.h"
#include "ui/palette.h"
#include "ui/popup_names.h"

namespace mirumoa {
namespace {

constexpr const char* kNoItemRow = "NoItem";
constexpr const char* kNoItemName = "使用しない";

bool Owned(int itemId) {
  return UserData::GetFlag(key::kOpenItem(itemId));
}

}  // namespace

// The base class tests stageNumber in both modes, so choosing food alone does not satisfy
// Chosen().
SelectItemController::SelectItemController()
    : PickerPopup(UserData::stageNumber, popup::kAdventureStart) {}

ItemSetting& SelectItemController::Items() {
  if (!itemSetting) {
    GameManager& garden = SceneScript<GameManager>(gameObject(), "GameManager");
    if (!garden.itemSetting)
      throw PopupError(gameObject().Name() + ": the garden has no item table");
    itemSetting = garden.itemSetting;
  }
  return *itemSetting;
}

void SelectItemController::SetUp() {
  Items();
  descriptionTM = &Text("DescriptionText");
  if (UserData::itemType == "stage")
    SetText("TitleText", "行き先を選ぶ");
  else if (UserData::itemType == "option")
    SetText("TitleText", "持っていくアイテムを選ぶ");
  // A row the tutorial ringed before this set-up keeps what it put in the box.
  ShowHint(ringed_);
}

void SelectItemController::ChangeDescription(int _id) {
  // The tutorial may ring a row before the popup's set-up has run.
  if (!descriptionTM) descriptionTM = &Text("DescriptionText");
  if (_id != 0 || UserData::itemType != "option")
    descriptionTM->SetText(Items().GetItemData(_id).description);
  else
    descriptionTM->SetText("");
  ringed_ = _id;
  ShowHint(_id);
  SelectButtonColor();
}

void SelectItemController::ShowHint(std::optional<int> chosen) {
  // The box under the list is never an empty plate: before a choice it says what will appear
  // there (or, with no map yet, where maps come from), and for "使用しない" what that means.
  const bool stage = UserData::itemType == "stage";
  std::string hint;
  if (chosen && *chosen == 0 && !stage)
    hint = "食べ物を持たずに、ぼうけんに出かけます";
  else if (!chosen && stage && Object("EmptyText").ActiveSelf())
    hint = "地図はショップで買えます";
  else if (!chosen)
    hint = stage ? "選んだ地図の説明がここに出ます" : "選んだ食べ物の説明がここに出ます";
  if (!descriptionTM->Text().empty()) hint.clear();
  SetText("DescriptionHint", hint);
  SetShown("DescriptionHint", !hint.empty());
}

void SelectItemController::RowChosen(int id) {
  ChangeDescription(id);
}

void SelectItemController::ClearChoice() {
  // Only the current mode's field is cleared; x on the food list leaves the destination in place.
  if (UserData::itemType == "stage") UserData::stageNumber = 0;
  if (UserData::itemType == "option") UserData::optionNumber = 0;
}

void PopupListItemController::ShowList() {
  itemSetting = &SceneScript<ItemSetting>(gameObject(), "ItemSetting");
  listCount = 0;
  if (UserData::itemType == "stage") {
    // Rows are numbered by position, not by id: if only ids 3 and 7 pass the filter, they become
    // "Item1" and "Item2".
    for (const auto& [id, item] : itemSetting->itemSettingDeta())
      if (Owned(id) && item.type == UserData::itemType)
        AddNumberedRow<PopupItemList>().SetItem(id, item.name);
  } else if (UserData::itemType == "option") {
    // Added by AddRow, so listCount does not include it; ExtraRows names it for HideSelect
    // instead.
    AddRow<PopupItemList>(kNoItemRow).SetItem(0, kNoItemName);
    for (const ItemSettingBase& item : UserData::itemList)
      if (Owned(item.id)) AddNumberedRow<PopupItemList>().SetItem(item.id, item.name);
  }
}

std::vector<std::string> PopupListItemController::ExtraRows() const {
  return {kNoItemRow};
}

void PopupItemList::SetItem(int _id, const std::string& _name) {
  Bind(_id);
  ChangeListColor(palette::kRow);
  // Id 0 borrows the picture of item 1, which is made transparent just below.
  SetPicture("ItemImage", _id != 0 ? "Item" + std::to_string(_id) : "Item1");
  // "使用しない" keeps an icon's place in the row but shows none.
  if (_id == 0)
    FindPart(gameObject(), "ItemImage").GetComponent<engine::Image>()->SetColor({0, 0, 0, 0});
  Text("NameText").SetText(_name);
}

void PopupItemList::OnPointerClick() {
  if (!PopupBase::TutorialEnd()) return;
  PopupBase::PlayTap();
  // The id is stored before Choose() tells the picker about the row.
  if (UserData::itemType == "stage") UserData::stageNumber = id;
  if (UserData::itemType == "option") UserData::optionNumber = id;
  Choose();
}

}  // namespace mirumoa
