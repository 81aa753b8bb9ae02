#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/content_records.h"
#include "core/save_keys.h"
#include "engine/time/date_time.h"

namespace mirumoa {

// The shared state: process-wide fields that carry choices from one screen to the next. Never
// saved. Listed once here as (type, name, initial value) so that the declarations, the reset and
// the driver's "state" command cannot drift apart.
#define MIRUMOA_SHARED_STATE_FIELDS(FIELD)                  \
  FIELD(bool, showPopup, false)                             \
  FIELD(bool, isAnimation, false)                           \
  FIELD(bool, isRewardedAd, false)                          \
  FIELD(int, screenNumber, 1)                               \
  FIELD(std::string, itemType, "")                          \
  FIELD(int, stageNumber, 0)                                \
  FIELD(int, optionNumber, 0)                               \
  FIELD(int, selectDetailNumber, 0)                         \
  FIELD(int, useSeedNumber, 0)                              \
  FIELD(int, useAnimalNumber, 0)                            \
  FIELD(int, useFertilizerNumber, 0)                        \
  FIELD(int, selectPlaceNumber, 0)                          \
  FIELD(int, openAnimalNumber, 0)                           \
  FIELD(MovieAction, movieFinishAction, MovieAction::kNone) \
  FIELD(int, tutorialStep, 0)                               \
  FIELD(int, tutorialGrowSeconds, 0)                        \
  FIELD(bool, tutorialGrowStart, false)                     \
  FIELD(bool, tutorialGrowFinish, false)                    \
  FIELD(bool, tutorialAdventureStart, false)                \
  FIELD(bool, tutorialAdventureFinish, false)               \
  FIELD(bool, tutorialGetSeed, false)                       \
  FIELD(bool, tutorialHarvest, false)                       \
  FIELD(int, getSeedCount, 0)                               \
  FIELD(bool, getGoldSeed, false)                           \
  FIELD(bool, getFertilizer, false)                         \
  FIELD(bool, showAdGrow1, false)                           \
  FIELD(bool, showAdGrow2, false)                           \
  FIELD(bool, adFinishAdventure, false)                     \
  FIELD(bool, noMovie, false)

// The game's one door to the save: typed accessors over the device's preference store, and the
// shared state. Reads and writes act on the store at once (it writes them to disk at the end of
// the frame); reads of absent keys create nothing.
class UserData {
 public:
  // True only for a stored 1; 0, 2, -1 and absent all read false.
  static bool GetFlag(const key::Key& key);
  static void SetFlag(const key::Key& key, bool value);
  static int GetInt(const key::Key& key);
  static void SetInt(const key::Key& key, int value);
  static std::string GetString(const key::Key& key);
  static void SetString(const key::Key& key, std::string_view value);
  // A point in time on the device's clock, kept as the instant it names: read back under another
  // UTC offset it shows that offset's local time. No value when the key holds no saved time.
  static std::optional<engine::DateTime> GetTime(const key::Key& key);
  static void SetTime(const key::Key& key, engine::DateTime value);
  // The cat's trip as "AdventerState" holds it; no value when it holds no state's name (absent,
  // empty or damaged).
  static std::optional<AdventureState> GetAdventureState();
  static void SetAdventureState(AdventureState state);

  static int GetPlayCount();
  static void SetPlayCount();
  // Deletes every key, then writes "dummy" = "".
  static void Reset();
  // The title's Reset while the tutorial is unfinished, losing nothing: a save that shows play
  // beyond the tutorial (ShowsPlayBeyondTutorial) is first copied aside beside its file under a
  // dated name, and is left as it is when no copy can be made.
  static void ResetUnfinishedTutorial();
  // The tutorial harvests one plant, sends the cat out once and stores "TutorialEnd" only as 1 at
  // its last step; more plants or trips than that, or a "TutorialEnd" holding anything else (a
  // damaged flag), mean the save holds a player's progress. Names the signs, or nothing.
  static std::optional<std::string> ShowsPlayBeyondTutorial();

#define MIRUMOA_DECLARE_SHARED_FIELD(type, name, initial) static inline type name = initial;
  MIRUMOA_SHARED_STATE_FIELDS(MIRUMOA_DECLARE_SHARED_FIELD)
#undef MIRUMOA_DECLARE_SHARED_FIELD

  // What the pickers offer, handed over by the popups that open them.
  static inline std::vector<AnimalSettingBase> animalList;
  static inline std::vector<SeedSettingBase> seedList;
  static inline std::vector<ItemSettingBase> itemList;

  // Puts every shared field back to its initial value, as a new process would find it.
  static void ResetSharedState();
};

}  // namespace mirumoa
