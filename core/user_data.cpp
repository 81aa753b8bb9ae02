/*
 * Maps typed keys onto the device's preference store and guards what a reset may delete. The
 * accessors fetch the store from the device on each call and hold no copy of it; flags are stored
 * as the ints 1 and 0, times and trip states as text. ResetUnfinishedTutorial asks
 * ShowsPlayBeyondTutorial for signs of progress, has a copy made if there are some, and only then
 * calls Reset. ResetSharedState touches the process-wide fields and not the save.
 */
#include "core/user_data.h"

#include <limits>
#include <stdexcept>

#include "engine/device/log.h"
#include "engine/device/services.h"
#include "engine/save/preference_store.h"
#include "engine/text/quote.h"
#include "engine/time/clock.h"

namespace mirumoa {
namespace {

// Running without a store or clock is a wiring mistake of the app or a test, never a player's
// doing; failing loudly finds it at once instead of quietly losing progress.
engine::PreferenceStore& Store() {
  engine::PreferenceStore* store = engine::Device().preferences;
  if (store == nullptr) throw std::logic_error("UserData: no preference store on the device");
  return *store;
}

const engine::Clock& DeviceClock() {
  const engine::Clock* clock = engine::Device().clock;
  if (clock == nullptr) throw std::logic_error("UserData: no clock on the device");
  return *clock;
}

}  // namespace

bool UserData::GetFlag(const key::Key& key) {
  return Store().GetInt(key.text(), 0) == 1;
}

void UserData::SetFlag(const key::Key& key, bool value) {
  Store().SetInt(key.text(), value ? 1 : 0);
}

int UserData::GetInt(const key::Key& key) {
  return Store().GetInt(key.text(), 0);
}

void UserData::SetInt(const key::Key& key, int value) {
  Store().SetInt(key.text(), value);
}

std::string UserData::GetString(const key::Key& key) {
  return Store().GetText(key.text(), "");
}

void UserData::SetString(const key::Key& key, std::string_view value) {
  Store().SetText(key.text(), value);
}

std::optional<engine::DateTime> UserData::GetTime(const key::Key& key) {
  // An absent key reads as empty text, which decodes to no value. The offset is asked for on each
  // read because it may differ from the one in force when the time was written.
  return engine::DateTime::Decode(Store().GetText(key.text(), ""),
                                  DeviceClock().UtcOffsetSeconds());
}

void UserData::SetTime(const key::Key& key, engine::DateTime value) {
  Store().SetText(key.text(), value.Encode(DeviceClock().UtcOffsetSeconds()));
}

std::optional<AdventureState> UserData::GetAdventureState() {
  return ParseAdventureState(GetString(key::kAdventerState));
}

void UserData::SetAdventureState(AdventureState state) {
  SetString(key::kAdventerState, AdventureStateText(state));
}

int UserData::GetPlayCount() {
  return GetInt(key::kPlayCount);
}

void UserData::SetPlayCount() {
  const int count = GetPlayCount();
  // Stays at the top rather than wrapping to a negative count.
  if (count < std::numeric_limits<int>::max()) SetInt(key::kPlayCount, count + 1);
}

void UserData::Reset() {
  engine::PreferenceStore& store = Store();
  store.DeleteAll();
  // Comes after DeleteAll, which would otherwise remove this key as well.
  store.SetText(key::kdummy.text(), "");
  engine::Log("全ての保存データを削除しました");
}

// With 3 plants, 2 trips and a stored flag of 0 the answer is: PlantKindCount 3, GoAdventureCount
// 2, TutorialEnd 0.
std::optional<std::string> UserData::ShowsPlayBeyondTutorial() {
  const engine::PreferenceStore& store = Store();
  std::string signs;
  auto add = [&signs](const std::string& sign) { signs += (signs.empty() ? "" : ", ") + sign; };
  for (const key::Key& key : {key::kPlantKindCount, key::kGoAdventureCount}) {
    if (const int count = GetInt(key); count > 1)
      add(std::string(key.text()) + " " + std::to_string(count));
  }
  // Get tells a stored value from an absent key, which GetInt cannot, since it reads 0 for both.
  // The key's presence is the sign here, whatever its value.
  if (std::optional<engine::PreferenceValue> flag = store.Get(key::kTutorialEnd.text())) {
    const int32_t* number = std::get_if<int32_t>(&*flag);
    add("TutorialEnd " +
        (number ? std::to_string(*number) : "text " + engine::Quote(std::get<std::string>(*flag))));
  }
  if (signs.empty()) return std::nullopt;
  return signs;
}

void UserData::ResetUnfinishedTutorial() {
  engine::PreferenceStore& store = Store();
  // A save kept only in memory is gone with the session anyway.
  if (store.HasFile()) {
    if (std::optional<std::string> signs = ShowsPlayBeyondTutorial()) {
      std::string error;
      // The copy has to come before Reset, which empties the store. When it fails, the return
      // below skips Reset.
      std::optional<std::filesystem::path> copy = store.KeepCopyAside(".before-wipe", error);
      if (!copy) {
        engine::LogError(
            "save: the tutorial is not marked finished but the save shows play "
            "beyond it (" +
            *signs + "); no copy could be kept (" + error + "), so it is left as it is");
        return;
      }
      engine::LogWarning(
          "save: the tutorial is not marked finished but the save shows play "
          "beyond it (" +
          *signs + "); kept a copy at " + copy->string() + " before starting over");
    }
  }
  Reset();
}

void UserData::ResetSharedState() {
// Expands the same list that declares the fields, so a field added there is reset too. The three
// vectors are outside that list, and each needs its own clear.
#define MIRUMOA_RESET_SHARED_FIELD(type, name, initial) name = initial;
  MIRUMOA_SHARED_STATE_FIELDS(MIRUMOA_RESET_SHARED_FIELD)
#undef MIRUMOA_RESET_SHARED_FIELD
  animalList.clear();
  seedList.clear();
  itemList.clear();
}

}  // namespace mirumoa
