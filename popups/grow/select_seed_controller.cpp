/*
 * Lists the unlocked seeds and stores the tapped one in UserData::useSeedNumber for the grow start
 * popup. ShowList picks the source and adds the rows, SetSeed fills each one, and the row's tap
 * handler writes the choice before calling Choose.
 */
#include "popups/grow/select_seed_controller.h"

#include <algorithm>

#include "content/seed_setting.h"
#include "core/user_data.h"
#include "engine/render/graphic.h"
#include "ui/popup_names.h"

namespace mirumoa {

SelectSeedController::SelectSeedController()
    : PickerPopup(UserData::useSeedNumber, popup::kGrowStart) {}

void PopupListSeedController::ShowList() {
  seedSetting = &SceneScript<SeedSetting>(gameObject(), "SeedSetting");
  std::vector<SeedSettingBase> source;
  // Animal 0 means none is chosen yet. Otherwise UserData::seedList must already hold the seeds of
  // the chosen animal.
  if (UserData::useAnimalNumber == 0) {
    for (const auto& [id, seed] : seedSetting->seedSettingData()) source.push_back(seed);
  } else {
    source = UserData::seedList;
  }
  for (const SeedSettingBase& seed : source) {
    if (!UserData::GetFlag(key::kOpenSeed(seed.id))) continue;
    AddNumberedRow<PopupSeedList>().SetSeed(seed.id, seed.name);
  }
}

int PopupSeedList::Stock(int seedId) {
  return std::max(0, UserData::GetInt(key::kSeedCount(seedId)));
}

void PopupSeedList::SetSeed(int _id, const std::string& _name) {
  // Comes first because the lines below read id; likewise checkGO must be found before ShowCheck
  // uses it.
  Bind(_id);
  countTM = &Text("CountText");
  checkGO = &FindPart(gameObject(), "Check");
  SetPicture("SeedImage", "Seed" + std::to_string(id));
  Text("NameText").SetText(_name);
  // Seed 1 never runs out, whatever number is stored for it.
  countTM->SetText(id == 1 ? "∞" : std::to_string(Stock(id)));
  ShowCheck();
}

void PopupSeedList::ShowCheck() {
  // Seeds 1 and 2 get no check mark, whatever the save holds.
  if (id < 3) return;
  if (UserData::GetFlag(key::kShowCheck(id, UserData::useAnimalNumber))) checkGO->SetActive(true);
}

void PopupSeedList::OnPointerClick() {
  if (!PopupBase::TutorialEnd()) return;
  if (Stock(id) == 0) return;
  PopupBase::PlayTap();
  UserData::useSeedNumber = id;
  Choose();
}

}  // namespace mirumoa
