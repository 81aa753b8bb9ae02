#pragma once

#include <string>

#include "core/analytics_event.h"
#include "core/save_keys.h"

namespace mirumoa {

// What the four collection lists share for one kind of entry: the names of its rows, its save
// flags and its detail popup. The flags are per record id ("OpenSeed3").
struct EntryKind {
  const char* rowPrefix;       // rows are named this + the record id: "Seed3"
  key::Family discoveredFlag;  // found (items: owned)
  key::Family seenFlag;        // its detail popup was opened once
  const char* popup;
  // Seeds, plants and animals not found yet are listed as "?" and cannot be opened; items are
  // listed only once owned, so a listed item always opens.
  bool opensOnlyWhenDiscovered;

  bool Discovered(int id) const;
  bool Seen(int id) const;
  void MarkSeen(int id) const;
  // The new mark: found, and its detail never opened.
  bool IsNew(int id) const { return Discovered(id) && !Seen(id); }
};

extern const EntryKind kSeedEntry, kPlantEntry, kAnimalEntry, kItemEntry;

// A count as a list shows it: a negative stored value (a damaged save) shows 0.
std::string CountText(int stored);

}  // namespace mirumoa
