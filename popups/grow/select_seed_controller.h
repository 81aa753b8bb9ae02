#pragma once

#include <string>

#include "ui/picker.h"

namespace mirumoa {

class SeedSetting;

// "Popup_SelectSeed": the seeds the player has unlocked, each with its stock; a tap on one in
// stock chooses it for the grow start popup.
class SelectSeedController : public PickerPopup {
 public:
  SelectSeedController();
};

// The seed list: every unlocked seed in table order, or, when an animal is already chosen, that
// animal's seeds in its order.
class PopupListSeedController : public PickerList {
 public:
  SeedSetting* seedSetting = nullptr;

  void ShowList() override;

 protected:
  const char* RowPrefix() const override { return "Seed"; }
};

class PopupSeedList : public PickerRow {
 public:
  engine::Label* countTM = nullptr;
  engine::GameObject* checkGO = nullptr;

  void SetSeed(int _id, const std::string& _name);
  // This seed has been grown with the chosen animal before.
  void ShowCheck();
  // The stock a row shows and a tap needs; a damaged negative count is none.
  static int Stock(int seedId);

 protected:
  void OnPointerClick() override;
};

}  // namespace mirumoa
