#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/picker.h"

namespace mirumoa {

class ItemSetting;

// "Popup_SelectItem": for the adventure start popup, either a destination among the maps the
// player owns (shared-state itemType "stage") or the food the cat takes along ("option"),
// with "使用しない" first. OK needs a destination in both modes.
class SelectItemController : public PickerPopup {
 public:
  // Rows write the destination or the option; OK always needs a destination.
  SelectItemController();

  ItemSetting* itemSetting = nullptr;
  engine::Label* descriptionTM = nullptr;

  void ChangeDescription(int _id);
  void RowChosen(int id) override;

 protected:
  void SetUp() override;
  void ClearChoice() override;
  // The garden's item table.
  ItemSetting& Items();

 private:
  // What the description box says while it has no description; `chosen` is the ringed row's id.
  void ShowHint(std::optional<int> chosen);

  std::optional<int> ringed_;
};

class PopupListItemController : public PickerList {
 public:
  ItemSetting* itemSetting = nullptr;

  void ShowList() override;

 protected:
  const char* RowPrefix() const override { return "Item"; }
  std::vector<std::string> ExtraRows() const override;
};

class PopupItemList : public PickerRow {
 public:
  void SetItem(int _id, const std::string& _name);

 protected:
  void OnPointerClick() override;
};

}  // namespace mirumoa
