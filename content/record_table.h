#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/device/log.h"

namespace mirumoa {

// Records by id, walked in id order. Filled once and never changed, so copies handed out may share
// the stored lists.
template <typename Record>
class RecordTable {
 public:
  // `tableName` names the table in log lines.
  RecordTable(std::string_view tableName, std::vector<Record> records) : tableName_(tableName) {
    for (Record& record : records) {
      const int id = record.id;
      if (!records_.emplace(id, std::move(record)).second) {
        engine::LogError(tableName_ + ": a second record with id " + std::to_string(id) +
                         " was left out");
      }
    }
  }

  const std::map<int, Record>& Records() const { return records_; }

  // An id the table lacks is the caller's mistake; it gets a blank record (id 0, empty lists) and
  // a log line, so a screen shows nothing rather than falling over.
  Record Get(int id) const {
    const auto found = records_.find(id);
    if (found != records_.end()) return found->second;
    engine::LogError(tableName_ + ": no record " + std::to_string(id));
    return Record{};
  }

 private:
  std::string tableName_;
  std::map<int, Record> records_;
};

}  // namespace mirumoa
