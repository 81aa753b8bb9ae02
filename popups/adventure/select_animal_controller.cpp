/*
 * Fills the animal picker and records the choice. ShowList takes its animals from the whole table
 * or from UserData::animalList, then leaves out locked and busy ones. A tapped row writes its id
 * to UserData::useAnimalNumber, the variable the popup was built on, before it calls Choose.
 */
#include "popups/adventure/select_animal_controller.h"

#include <vector>

#include "content/animal_setting.h"
#include "core/user_data.h"
#include "engine/render/graphic.h"
#include "ui/popup_names.h"

namespace mirumoa {

SelectAnimalController::SelectAnimalController()
    : PickerPopup(UserData::useAnimalNumber, popup::kGrowStart) {}

void PopupListAnimalController::ShowList() {
  animalSetting = &SceneScript<AnimalSetting>(gameObject(), "AnimalSetting");
  std::vector<AnimalSettingBase> source;
  // Seed 0 means none is chosen yet. Both sources are copied into one vector so that the same
  // filter serves both.
  if (UserData::useSeedNumber == 0) {
    for (const auto& [id, animal] : animalSetting->animalSettingDeta()) source.push_back(animal);
  } else {
    source = UserData::animalList;
  }
  // The animal raising a plant on the other place is busy.
  const int busy =
      UserData::GetInt(key::kUseAnimalNumber(UserData::selectPlaceNumber == 1 ? 2 : 1));
  for (const AnimalSettingBase& animal : source) {
    if (!UserData::GetFlag(key::kOpenAnimal(animal.id))) continue;
    if (animal.id == busy) continue;
    AddNumberedRow<PopupAnimalList>().SetAnimal(animal.id, animal.name);
  }
}

void PopupAnimalList::SetAnimal(int _id, const std::string& _name) {
  Bind(_id);
  checkGO = &FindPart(gameObject(), "Check");
  SetPicture("AnimalImage", "Animal" + std::to_string(id));
  Text("NameText").SetText(_name);
  ShowCheck();
}

void PopupAnimalList::ShowCheck() {
  // This only turns the mark on; a row that does not qualify is left as it is.
  if (UserData::useSeedNumber >= 3 &&
      UserData::GetFlag(key::kShowCheck(UserData::useSeedNumber, id)))
    checkGO->SetActive(true);
}

void PopupAnimalList::OnPointerClick() {
  if (!PopupBase::TutorialEnd()) return;
  PopupBase::PlayTap();
  UserData::useAnimalNumber = id;
  Choose();
}

}  // namespace mirumoa
