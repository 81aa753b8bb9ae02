/*
 * Builds the save's numbered keys and translates trip states, video follow-ups and grow places to
 * and from their text. Both text tables come from the same macro lists as the enums, so an
 * enumerator's value is its index, and the lookups in both directions rely on that. Parsing
 * compares whole strings and gives no value for anything else.
 */
#include "core/save_keys.h"

#include <ostream>

namespace mirumoa {
namespace key {

std::ostream& operator<<(std::ostream& out, const Key& key) {
  return out << key.text();
}

Key Family::Of(std::string_view name, int number) {
  // Named runs only at compile time, so a name known at run time goes in through Append.
  Key key = Key::Named("");
  key.Append(name);
  key.Append(std::to_string(number));
  return key;
}

// The underscore between the numbers keeps pairs apart: without it (1, 12) and (11, 2) would both
// end in 112.
Key kShowCheck(int seed, int animal) {
  Key key = Key::Named("ShowCheck_");
  key.Append(std::to_string(seed));
  key.Append("_");
  key.Append(std::to_string(animal));
  return key;
}

}  // namespace key

namespace {

// The size is fixed, so a seventh state stops the build until it is raised.
constexpr std::array<std::string_view, 6> kAdventureStateTexts = {
#define MIRUMOA_ADVENTURE_STATE_TEXT(name) #name,
    MIRUMOA_ADVENTURE_STATES(MIRUMOA_ADVENTURE_STATE_TEXT)
#undef MIRUMOA_ADVENTURE_STATE_TEXT
};

// Indexed by MovieAction.
constexpr std::array<std::string_view, 6> kMovieActionTexts = {
    "",
#define MIRUMOA_MOVIE_ACTION_TEXT(name, text) text,
    MIRUMOA_MOVIE_ACTIONS(MIRUMOA_MOVIE_ACTION_TEXT)
#undef MIRUMOA_MOVIE_ACTION_TEXT
};

}  // namespace

std::string_view AdventureStateText(AdventureState state) {
  return kAdventureStateTexts.at(static_cast<std::size_t>(state));
}

std::optional<AdventureState> ParseAdventureState(std::string_view text) {
  for (std::size_t i = 0; i < kAdventureStateTexts.size(); ++i)
    if (kAdventureStateTexts[i] == text) return static_cast<AdventureState>(i);
  return std::nullopt;
}

std::string_view MovieActionText(MovieAction action) {
  return kMovieActionTexts.at(static_cast<std::size_t>(action));
}

std::optional<MovieAction> ParseMovieAction(std::string_view text) {
  for (std::size_t i = 0; i < kMovieActionTexts.size(); ++i)
    if (kMovieActionTexts[i] == text) return static_cast<MovieAction>(i);
  return std::nullopt;
}

std::optional<MovieAction> GrowMovieAction(int place) {
  if (place == 1) return MovieAction::kGrow1;
  if (place == 2) return MovieAction::kGrow2;
  return std::nullopt;
}

std::optional<GardenPlace> ParsePlace(std::string_view text) {
  if (text == "1") return GardenPlace::k1;
  if (text == "2") return GardenPlace::k2;
  return std::nullopt;
}

}  // namespace mirumoa
