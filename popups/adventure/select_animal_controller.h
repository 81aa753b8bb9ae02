#pragma once

#include <string>

#include "ui/picker.h"

namespace mirumoa {

class AnimalSetting;

// "Popup_SelectAnimal": the animal that will raise the growth being prepared. Only unlocked
// animals are listed, never the one busy on the other grow place, and once a seed is chosen
// only the animals that can raise it, in the seed's order.
class SelectAnimalController : public PickerPopup {
 public:
  SelectAnimalController();
};

class PopupListAnimalController : public PickerList {
 public:
  AnimalSetting* animalSetting = nullptr;

  void ShowList() override;

 protected:
  const char* RowPrefix() const override { return "Animal"; }
};

class PopupAnimalList : public PickerRow {
 public:
  engine::GameObject* checkGO = nullptr;

  void SetAnimal(int _id, const std::string& _name);
  // This animal has raised the chosen seed before (seeds from 3 on).
  void ShowCheck();

 protected:
  void OnPointerClick() override;
};

}  // namespace mirumoa
