/*
 * Shows the seed, animal and fertilizer picked so far and, on start, turns them into a growth at
 * the selected place. The picks live in UserData, so they outlast this popup while a picker is
 * open; OnActiveLayout reads them again, fills the slots, works out the grow time and prepares the
 * lists the pickers offer. OnClickButtonStart copies the picks to the place's keys and takes them
 * from stock. Hide clears the picks, so it must come after that copy.
 */
#include "popups/grow/grow_start_controller.h"

#include <algorithm>

#include "content/animal_setting.h"
#include "content/item_setting.h"
#include "content/seed_setting.h"
#include "core/user_data.h"
#include "engine/device/log.h"
#include "engine/render/graphic.h"
#include "ui/palette.h"
#include "ui/popup_names.h"

namespace mirumoa {
namespace {

// The fertilizer slot loads this one item record; useFertilizerNumber only tells whether
// fertilizer was picked.
constexpr int kFertilizerId = 1;

// Resolves the key on each call, so it follows selectPlaceNumber if that changes.
key::Key AtPlace(const key::Family& family) {
  return family(UserData::selectPlaceNumber);
}

// One less of a stock, never below none, whatever the save held.
void TakeOne(const key::Key& key) {
  // A stock of 3 becomes 2, while 0 or a negative value becomes 0.
  UserData::SetInt(key, std::max(0, UserData::GetInt(key) - 1));
}

}  // namespace

GrowStartController::GrowStartController() {
  OnClick("OnClickList", [this](const std::string& a) { OnClickList(a); });
  OnClick("OnClickFertilizer", [this] { OnClickFertilizer(); });
  OnClick("OnClickButtonStart", [this] { OnClickButtonStart(); });
  OnClick("OnClickButtonBatsu", [this] { OnClickButtonBatsu(); });
}

// Binds the pointers that ShowSlot, SetData, ChangeTime and the colour methods use without a null
// check, so it has to run before them.
void GrowStartController::FindParts() {
  seedSelectGO = &Object("SeedSelect");
  seedNoSelectGO = &Object("SeedNoSelect");
  animalSelectGO = &Object("AnimalSelect");
  animalNoSelectGO = &Object("AnimalNoSelect");
  fertilizerSelectGO = &Object("FertilizerSelect");
  fertilizerNoSelectGO = &Object("FertilizerNoSelect");
  seedIM = &Picture("SeedImage");
  animalIM = &Picture("AnimalImage");
  fertilizerIM = &Picture("FertilizerImage");
  seedTM = &Text("SeedText");
  animalTM = &Text("AnimalText");
  fertilizerTM = &Text("FertilizerText");
  fertilizerBaseIM = &Picture("Fertilizer");
  buttonStartIM = &Picture("ButtonStart");
  buttonStartTM = &Text("ButtonStartText");
  growTimeTM = &Text("GrowTimeText");
}

// Resets a picked number that has no record to 0, meaning nothing picked. It runs before the slots
// are filled, so SetData looks up only numbers that exist, and the slot shows as empty. It can be
// const because the picks are held in UserData, not in this object.
void GrowStartController::DropUnknownChoices() const {
  if (UserData::useSeedNumber != 0 &&
      !seedSetting->seedSettingData().count(UserData::useSeedNumber)) {
    engine::LogError("grow start: no seed " + std::to_string(UserData::useSeedNumber));
    UserData::useSeedNumber = 0;
  }
  if (UserData::useAnimalNumber != 0 &&
      !animalSetting->animalSettingDeta().count(UserData::useAnimalNumber)) {
    engine::LogError("grow start: no animal " + std::to_string(UserData::useAnimalNumber));
    UserData::useAnimalNumber = 0;
  }
}

engine::Routine GrowStartController::OnActiveLayout() {
  Host();
  objectAS = std::make_unique<AtlasSprite>("Images/ObjectTexture");
  seedSetting = &SceneScript<SeedSetting>(gameObject(), "SeedSetting");
  animalSetting = &SceneScript<AnimalSetting>(gameObject(), "AnimalSetting");
  itemSetting = &SceneScript<ItemSetting>(gameObject(), "ItemSetting");
  FindParts();
  DropUnknownChoices();

  // Read after DropUnknownChoices, so a dropped pick counts as missing both here and in the ready
  // state below.
  const bool seed = UserData::useSeedNumber != 0;
  const bool animal = UserData::useAnimalNumber != 0;
  // The seed slot must come before the fertilizer slot: the first sets growSeconds and seedData,
  // and the second takes its discount from them.
  ShowSlot(seed, seedSelectGO, seedNoSelectGO, "Seed");
  ShowSlot(animal, animalSelectGO, animalNoSelectGO, "Animal");
  ShowSlot(UserData::useFertilizerNumber != 0, fertilizerSelectGO, fertilizerNoSelectGO,
           "Fertilizer");

  // Both halves of the pair are needed and fertilizer is optional, which matches the first check
  // in OnClickButtonStart.
  const bool ready = seed && animal;
  ChangeColor(ready ? palette::kButton : palette::kButtonDisabled);
  ChangeListColor(ready ? palette::kRow : palette::kSlotDisabled);
  SetWhite(*buttonStartTM, ready ? 1 : palette::kDimLabel);

  // What each picker offers once the other half of the pair is chosen.
  if (seed && !animal) {
    // Emptied first, so the picker gets only the animals listed for this seed and none left from
    // an earlier opening. seedData was loaded by the seed slot above.
    UserData::animalList.clear();
    for (int id : *seedData.animals)
      UserData::animalList.push_back(animalSetting->GetAnimalData(id));
  }
  if (animal && !seed) {
    UserData::seedList.clear();
    for (int id : *animalData.seeds) UserData::seedList.push_back(seedSetting->GetSeedData(id));
  }
  co_return;
}

// Switches on one of the slot's two objects and does not switch the other off, so it relies on
// both being inactive beforehand.
void GrowStartController::ShowSlot(bool chosen, engine::GameObject* select,
                                   engine::GameObject* noSelect, const char* object) {
  if (chosen) {
    select->SetActive(true);
    SetData(object);
  } else {
    noSelect->SetActive(true);
  }
}

void GrowStartController::SetData(const std::string& _object) {
  auto show = [this](engine::Image* image, engine::Label* label, const std::string& sprite,
                     const std::string& name) {
    image->SetSprite(objectAS->GetSprite(sprite));
    // Follows SetSprite because the native size is taken from the sprite now shown.
    image->SetNativeSize();
    label->SetText(name);
  };
  if (_object == "Seed") {
    seedData = seedSetting->GetSeedData(UserData::useSeedNumber);
    show(seedIM, seedTM, "Seed" + std::to_string(seedData.id), seedData.name);
    growSeconds = static_cast<float>(seedData.growTime);
    ChangeTime();
  } else if (_object == "Animal") {
    animalData = animalSetting->GetAnimalData(UserData::useAnimalNumber);
    show(animalIM, animalTM, "Animal" + std::to_string(animalData.id), animalData.name);
  } else if (_object == "Fertilizer") {
    itemData = itemSetting->GetItemData(kFertilizerId);
    show(fertilizerIM, fertilizerTM, "Item1", itemData.name);
    if (UserData::useFertilizerNumber != 0) {
      // Fertilizer takes two hours off; a shorter seed is then ready at once.
      if (seedData.growTime < 7201)
        growSeconds = 0;
      else
        growSeconds -= DISCOUNT_TIME;
      // Replaces the label and the stored duration that the seed slot wrote a moment earlier.
      ChangeTime();
    }
  }
}

// Seed 1 is shown in minutes only, so 900 s reads "15分". Other seeds are split into hours and
// minutes without padding: 5400 s is 90 minutes and reads "1時間30分", and 7200 s reads "2時間0分".
std::string GrowStartController::GrowTimeText(int seedId, float seconds) {
  if (seedId == 1) return std::to_string(static_cast<int>(seconds) / 60) + "分";
  const int minutes = static_cast<int>(seconds / 60);
  return std::to_string(minutes / 60) + "時間" + std::to_string(minutes % 60) + "分";
}

void GrowStartController::ChangeTime() {
  if (seedData.id == 1) {
    growMinuits = static_cast<float>(static_cast<int>(growSeconds) / 60);
  } else {
    const int minutes = static_cast<int>(growSeconds / 60);
    growMinuits = static_cast<float>(minutes % 60);
    growHours = static_cast<float>(minutes / 60);
  }
  growTimeTM->SetText(GrowTimeText(seedData.id, growSeconds));
  // The duration is saved here, while the popup is laid out, and OnClickButtonStart does not write
  // it. A change to growSeconds therefore has to be followed by this method to reach the growth.
  // During the tutorial it goes to a separate field and the place's key is left alone.
  if (TutorialEnd())
    UserData::SetInt(AtPlace(key::kGrowSeconds), static_cast<int>(growSeconds));
  else
    UserData::tutorialGrowSeconds = static_cast<int>(growSeconds);
}

void GrowStartController::ChangeColor(const std::string& _color) {
  ApplyColor(*buttonStartIM, _color);
}

void GrowStartController::ChangeListColor(const std::string& _color) {
  ApplyColor(*fertilizerBaseIM, _color);
}

void GrowStartController::OnClickList(const std::string& _object) {
  if (!TutorialEnd()) return;
  PlayTap();
  // With a full pair the picks are kept and the deselection popup opens instead of a picker.
  if (UserData::useSeedNumber != 0 && UserData::useAnimalNumber != 0) {
    Open(popup::kDeselection);
    return;
  }
  // Only the tapped slot is emptied; the other pick stays, because the list offered by the picker
  // was built from it.
  if (_object == "Animal") UserData::useAnimalNumber = 0;
  if (_object == "Seed") UserData::useSeedNumber = 0;
  // The argument completes the popup's name, so "Seed" opens "Popup_SelectSeed".
  Open("Popup_Select" + _object);
}

void GrowStartController::OnClickFertilizer() {
  // Fertilizer can be picked only once the pair is complete.
  if (!TutorialEnd() || UserData::useSeedNumber == 0 || UserData::useAnimalNumber == 0) return;
  PlayTap();
  Open(popup::kSelectFertilizer);
}

// Any one of the three marks is enough. OnClickButtonStart raises kGrowStart itself, so a place
// counts as taken from that tap on, even before a plant number is stored.
bool GrowStartController::PlaceHoldsGrowth(int place) {
  return UserData::GetInt(key::kGrowPlantNumber(place)) != 0 ||
         UserData::GetFlag(key::kGrowCultivating(place)) ||
         UserData::GetFlag(key::kGrowStart(place));
}

// Unlike the other handlers this one has no tutorial check, so the tutorial can start a growth
// with it.
void GrowStartController::OnClickButtonStart() {
  if (UserData::useSeedNumber == 0 || UserData::useAnimalNumber == 0) return;
  if (started_) return;  // once only
  if (PlaceHoldsGrowth(UserData::selectPlaceNumber)) {
    // The popup was opened on an empty place whose keys have changed since: never plant over a
    // growth, whose plant would no longer match its seed. The popup is stale; it closes, and the
    // garden shows the place as it is.
    engine::Log("grow start: place " + std::to_string(UserData::selectPlaceNumber) +
                " holds a growth since this popup opened; nothing is planted");
    PlayTap();
    Hide();
    return;
  }
  // Raised before the first write, so a second tap during the close cannot plant again or take
  // stock twice.
  started_ = true;
  PlayTap();
  // The picks are copied to the place's keys before Hide sets them to 0.
  UserData::SetInt(AtPlace(key::kUseSeedNumber), UserData::useSeedNumber);
  UserData::SetInt(AtPlace(key::kUseAnimalNumber), UserData::useAnimalNumber);
  UserData::SetInt(AtPlace(key::kPlantStep), 1);
  UserData::SetFlag(AtPlace(key::kGrowStart), true);
  // Seed 1 is counted down too, though its picker row shows it as endless.
  TakeOne(key::kSeedCount(UserData::useSeedNumber));
  // Tested before the pick is cleared, so fertilizer leaves the stock only when it was used.
  if (UserData::useFertilizerNumber != 0) {
    UserData::useFertilizerNumber = 0;
    TakeOne(key::kFertilizerCount);
  }
  Hide();
}

void GrowStartController::OnClickButtonBatsu() {
  if (!TutorialEnd()) return;
  PlayTap();
  Hide();
}

// Ends the whole selection, so the next opening starts with empty slots. The handlers that open a
// picker do not come through here, which is how the picks survive the trip.
void GrowStartController::Hide() {
  UserData::useSeedNumber = 0;
  UserData::useAnimalNumber = 0;
  UserData::useFertilizerNumber = 0;
  Close();
}

}  // namespace mirumoa
