#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/save/preference_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One key's change on its way to the file; no value means the key is deleted.
struct PreferenceChange {
  std::string key;
  std::optional<PreferenceValue> value;
};

class SaveFile;

struct SaveFileOpen {
  enum class Failure {
    kNone,
    kDamaged,      // the file is there but is not a readable save of ours
    kUnavailable,  // the file could not be reached at all (permissions, not a file, I/O error)
  };
  std::unique_ptr<SaveFile> file;  // set when failure is kNone
  PreferenceMap values;
  bool created = false;  // no save existed; a new, empty one was made
  Failure failure = Failure::kNone;
  std::string message;
};

// The preferences' SQLite file: its schema, its checks on opening and its write transaction.
class SaveFile {
 public:
  // Opens the save at path, or creates it when nothing is there, readable by its owner only (an
  // existing save of ours and its logs lose any access by others). Never alters a file it does
  // not recognise.
  static SaveFileOpen Open(const std::filesystem::path& path);

  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  // Writes the whole save, as of its last commit, into target, which must be missing or empty.
  bool CopyTo(const std::filesystem::path& target, std::string& error);

  // Applies deleteAll (first) and the changes in one transaction: all of them or none.
  bool Write(bool deleteAll, const std::vector<PreferenceChange>& changes, std::string& error);

 private:
  SaveFile(sqlite3* db, sqlite3_stmt* upsert, sqlite3_stmt* remove, sqlite3_stmt* removeAll);

  sqlite3* db_;
  sqlite3_stmt* upsert_;
  sqlite3_stmt* remove_;
  sqlite3_stmt* removeAll_;
};

}  // namespace engine
