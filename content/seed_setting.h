#pragma once

#include <map>
#include <vector>

#include "content/content_records.h"
#include "content/record_table.h"
#include "engine/scene/component.h"

namespace mirumoa {

// Carried by the scene object of the same name; fills itself when made and never changes.
class SeedSetting : public engine::Component {
 public:
  // The game's own seeds.
  SeedSetting();
  explicit SeedSetting(std::vector<SeedSettingBase> records);

  SeedSettingBase GetSeedData(int id) const { return table_.Get(id); }
  const std::map<int, SeedSettingBase>& seedSettingData() const { return table_.Records(); }

 private:
  RecordTable<SeedSettingBase> table_;
};

}  // namespace mirumoa
