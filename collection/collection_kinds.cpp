/*
 * Describes each kind of collection entry as data, pairing functions that turn an id into a save
 * key with the popup for its details. The methods keep no state of their own: they build the key
 * for an id, then read or write that flag through UserData.
 */
#include "collection/collection_kinds.h"

#include <algorithm>

#include "core/user_data.h"
#include "engine/device/analytics.h"
#include "engine/device/services.h"
#include "ui/popup_names.h"

namespace mirumoa {

const EntryKind kSeedEntry{"Seed", key::kOpenSeed, key::kOpenDetailSeed, popup::kDetailSeed, true};
const EntryKind kPlantEntry{"Plant", key::kOpenPlant, key::kOpenDetailPlant, popup::kDetailPlant,
                            true};
const EntryKind kAnimalEntry{"Animal", key::kOpenAnimal, key::kOpenDetailAnimal,
                             popup::kDetailAnimal, true};
const EntryKind kItemEntry{"Item", key::kOpenItem, key::kOpenDetailItem, popup::kDetailItem, false};

bool EntryKind::Discovered(int id) const {
  return UserData::GetFlag(discoveredFlag(id));
}

bool EntryKind::Seen(int id) const {
  return UserData::GetFlag(seenFlag(id));
}

void EntryKind::MarkSeen(int id) const {
  UserData::SetFlag(seenFlag(id), true);
}

// Negative counts are shown as zero: -1 gives "0", while 12 gives "12".
std::string CountText(int stored) {
  return std::to_string(std::max(0, stored));
}

}  // namespace mirumoa
