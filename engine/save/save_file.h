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
    kReadOnly,     // the save was read (values hold it) but it cannot be written
    kRefused,      // a link that does not lead to a save of ours: left exactly as it is
  };
  std::unique_ptr<SaveFile> file;  // set when failure is kNone
  PreferenceMap values;            // also set for kReadOnly
  bool created = false;            // no save existed; a new, empty one was made
  Failure failure = Failure::kNone;
  std::string message;
};

// The preferences' SQLite file: its schema, its checks on opening and its write transaction.
class SaveFile {
 public:
  // Opens the save at path, or creates it when nothing is there, readable by its owner only (an
  // existing save of ours and its logs lose any access by others). The checks read through a
  // read-only connection, so a file it does not recognise, and its write-ahead log, are left
  // byte for byte as they were found. A path that is a symbolic link is refused: Resolve first.
  static SaveFileOpen Open(const std::filesystem::path& path);

  // The file a save path names: the path itself, or the file a link leads to when that is a
  // save of ours. Any other link is refused, with problem set, and left as it is.
  static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& path,
                                                      std::string& problem);

  // Whether the file at path (links followed) starts as a save of ours does: an SQLite file
  // marked with this game's application id. Reads the header only.
  static bool IsOurs(const std::filesystem::path& path);

  // False once the file this save was opened on is no longer at its path (removed, or another
  // file renamed over it), so that writes would reach a file nobody will read again.
  bool StillAt(const std::filesystem::path& path) const;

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
  unsigned long device_ = 0, inode_ = 0;  // the file's identity when it was opened
  sqlite3_stmt* upsert_;
  sqlite3_stmt* remove_;
  sqlite3_stmt* removeAll_;
};

}  // namespace engine
