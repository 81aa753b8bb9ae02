#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace mirumoa {

// The save's keys are its format: every name below is stored letter for letter, quirks included
// ("Hearvest", "AdventerState"), because saves already on phones hold them. A key is reached only
// through these names, so a misspelt one is a compile error rather than a new, silently empty key.
//
//   UserData::GetInt(key::kCoin)
//   UserData::SetFlag(key::kGrowFinish(place), true)      // "GrowFinish1", "GrowFinish2"
//   UserData::GetFlag(key::kOpenPlant(id))                // "OpenPlant1" ... "OpenPlant74"
//   UserData::GetFlag(key::kShowCheck(seed, animal))      // "ShowCheck_5_14"
//
// A new key goes into one of the two lists; nothing else needs to change.

// Keys stored under their name alone.
#define MIRUMOA_SAVE_KEYS(KEY)      \
  KEY(DefaultValue)                 \
  KEY(TutorialEnd)                  \
  KEY(Coin)                         \
  KEY(PlantKindCount)               \
  KEY(FertilizerCount)              \
  KEY(ShowEnding)                   \
  KEY(HideNewPlaceArrow)            \
  KEY(NotShowReview)                \
  KEY(PlayCount)                    \
  KEY(IsPush)                       \
  KEY(Sound_enable)                 \
  KEY(dummy)                        \
  KEY(AdventerState)                \
  KEY(AdventureStartTime)           \
  KEY(AdventureRecoveryUnitSeconds) \
  KEY(AdventureTime)                \
  KEY(GetSeedNumber)                \
  KEY(GoAdventureCount)             \
  KEY(UseFeather)                   \
  KEY(UseCoinAdventerReturn)        \
  KEY(ShowMovieAdventerReturn)      \
  KEY(AdFinishAdventure)            \
  KEY(UpdateAdventerReady)          \
  KEY(UpdateAdventerFinish)         \
  KEY(UpdateAdventerGetReward)      \
  KEY(UpdateAdventerWait)           \
  KEY(ShowBird)                     \
  KEY(BirdDT)                       \
  KEY(BirdInterval)                 \
  KEY(MovieFinishAction)

// Families: the name followed by a grow place (1 or 2) or a content id in decimal, no separator.
#define MIRUMOA_SAVE_KEY_FAMILIES(FAMILY) \
  FAMILY(GrowStart)                       \
  FAMILY(UseSeedNumber)                   \
  FAMILY(UseAnimalNumber)                 \
  FAMILY(GrowSeconds)                     \
  FAMILY(GrowStartDT)                     \
  FAMILY(GrowPlantNumber)                 \
  FAMILY(GrowCultivating)                 \
  FAMILY(PlantStep)                       \
  FAMILY(GrowRemainingTime)               \
  FAMILY(GrowFinish)                      \
  FAMILY(UpdateGrowFinish)                \
  FAMILY(Hearvest)                        \
  FAMILY(ShortTime)                       \
  FAMILY(UseCoinGrow)                     \
  FAMILY(ShowMovieGrowShortened)          \
  FAMILY(ShowAdGrow)                      \
  FAMILY(OpenSeed)                        \
  FAMILY(SeedCount)                       \
  FAMILY(OpenAnimal)                      \
  FAMILY(OpenPlant)                       \
  FAMILY(OpenItem)                        \
  FAMILY(OpenDetailSeed)                  \
  FAMILY(OpenDetailAnimal)                \
  FAMILY(OpenDetailPlant)                 \
  FAMILY(OpenDetailItem)

namespace key {

// Not constexpr: reached while a name is checked at compile time, it stops the build.
void ASaveKeyNameIsTooLong();

// One key of the save. Holds its text in place, so the families' keys, made every frame by the
// garden's timers, cost no allocation.
class Key {
 public:
  static constexpr std::size_t kCapacity = 47;
  // A family's name leaves room for two numbers of any int after it ("ShowCheck_5_14").
  static constexpr std::size_t kLongestFamilyName = kCapacity - 2 * 11 - 1;

  constexpr std::string_view text() const { return {text_.data(), size_}; }
  friend constexpr bool operator==(const Key& a, const Key& b) { return a.text() == b.text(); }
  friend std::ostream& operator<<(std::ostream& out, const Key& key);

  // Only the lists above name keys; the families append their numbers with Append. A name too
  // long does not compile.
  static consteval Key Named(std::string_view name) {
    if (name.size() > kCapacity) ASaveKeyNameIsTooLong();
    Key key;
    key.Append(name);
    return key;
  }
  constexpr void Append(std::string_view part) {
    // Never overruns; the families' limit leaves room for every number, so nothing is ever cut.
    for (char c : part)
      if (size_ < kCapacity) text_[size_++] = c;
  }

 private:
  std::array<char, kCapacity> text_{};
  std::size_t size_ = 0;
};

// A numbered family of keys: kGrowStart(1) is "GrowStart1", kOpenPlant(30) is "OpenPlant30".
class Family {
 public:
  explicit consteval Family(std::string_view name) : name_(name) {
    if (name.size() > Key::kLongestFamilyName) ASaveKeyNameIsTooLong();
  }
  constexpr std::string_view name() const { return name_; }
  Key operator()(int number) const { return Of(name_, number); }
  // The one place a family's key is put together.
  static Key Of(std::string_view name, int number);

 private:
  std::string_view name_;
};

#define MIRUMOA_DECLARE_SAVE_KEY(name) inline constexpr Key k##name = Key::Named(#name);
MIRUMOA_SAVE_KEYS(MIRUMOA_DECLARE_SAVE_KEY)
#undef MIRUMOA_DECLARE_SAVE_KEY

#define MIRUMOA_DECLARE_SAVE_FAMILY(name) inline constexpr Family k##name{#name};
MIRUMOA_SAVE_KEY_FAMILIES(MIRUMOA_DECLARE_SAVE_FAMILY)
#undef MIRUMOA_DECLARE_SAVE_FAMILY

// Whether the seed has been started with the animal: "ShowCheck_" + seed + "_" + animal.
Key kShowCheck(int seed, int animal);

}  // namespace key

// The cat's trip, stored as text under "AdventerState".
#define MIRUMOA_ADVENTURE_STATES(STATE) \
  STATE(Wait)                           \
  STATE(Ready)                          \
  STATE(Now)                            \
  STATE(Finish)                         \
  STATE(ShowFinishAnimation)            \
  STATE(GetReward)

enum class AdventureState {
#define MIRUMOA_ADVENTURE_STATE_ENUM(name) k##name,
  MIRUMOA_ADVENTURE_STATES(MIRUMOA_ADVENTURE_STATE_ENUM)
#undef MIRUMOA_ADVENTURE_STATE_ENUM
};

// The stored text of a state, and the state a stored text names (none for anything else).
std::string_view AdventureStateText(AdventureState state);
std::optional<AdventureState> ParseAdventureState(std::string_view text);

// What a rewarded video pays for once it has left the screen; kNone is "no video pending".
#define MIRUMOA_MOVIE_ACTIONS(ACTION) \
  ACTION(Grow1, "grow1")              \
  ACTION(Grow2, "grow2")              \
  ACTION(Adventure, "adventure")      \
  ACTION(Bird, "bird")                \
  ACTION(Shop, "shop")

enum class MovieAction {
  kNone,
#define MIRUMOA_MOVIE_ACTION_ENUM(name, text) k##name,
  MIRUMOA_MOVIE_ACTIONS(MIRUMOA_MOVIE_ACTION_ENUM)
#undef MIRUMOA_MOVIE_ACTION_ENUM
};

// "grow1", "bird", ..., and "" for kNone.
std::string_view MovieActionText(MovieAction action);
// The action a text names; none for any other text (the empty text names kNone).
std::optional<MovieAction> ParseMovieAction(std::string_view text);
// The shortening video of grow place 1 or 2; none for any other place.
std::optional<MovieAction> GrowMovieAction(int place);

// A grow place of the garden. Data names it by its number as text ("1", "2").
enum class GardenPlace { k1 = 1, k2 = 2 };

inline constexpr int PlaceNumber(GardenPlace place) {
  return static_cast<int>(place);
}
// "1" or "2"; none for any other text (" 1", "01", "3", "").
std::optional<GardenPlace> ParsePlace(std::string_view text);

}  // namespace mirumoa
