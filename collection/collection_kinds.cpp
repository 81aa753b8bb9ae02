/*
 * Describes the four kinds of collection entry as constant data and turns a kind and a record id
 * into save flag names. The lists can then share one set of methods, with the differences kept in
 * the table.
 */
#include "collection/collection_kinds.h"

#include <algorithm>

#include "core/user_data.h"
#include "engine/device/analytics.h"
#include "engine/device/services.h"
#include "ui/popup_names.h"

namespace mirumoa {

const EntryKind kSeedEntry{"Seed", "OpenSeed", "OpenDetailSeed", popup::kDetailSeed, true};
const EntryKind kPlantEntry{"Plant", "OpenPlant", "OpenDetailPlant", popup::kDetailPlant, true};
const EntryKind kAnimalEntry{"Animal", "OpenAnimal", "OpenDetailAnimal", popup::kDetailAnimal,
                             true};
const EntryKind kItemEntry{"Item", "OpenItem", "OpenDetailItem", popup::kDetailItem, false};

// For seed 3 this reads "OpenSeed3", while Seen reads "OpenDetailSeed3".
bool EntryKind::Discovered(int id) const {
  return UserData::GetFlag(discoveredFlag + std::to_string(id));
}

bool EntryKind::Seen(int id) const {
  return UserData::GetFlag(seenFlag + std::to_string(id));
}

// Once this is set, IsNew is false for the entry. It does not check that the entry was discovered.
void EntryKind::MarkSeen(int id) const {
  UserData::SetFlag(seenFlag + std::to_string(id), true);
}

std::string CountText(int stored) {
  // A stored -2 gives "0" and 7 gives "7".
  return std::to_string(std::max(0, stored));
}

void SendAnalyticsEvent(const std::string& name) {
  if (engine::Analytics* analytics = engine::Device().analytics) analytics->Event(name);
}

}  // namespace mirumoa
