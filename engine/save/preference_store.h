#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/save/preference_value.h"

namespace engine {

class SaveFile;

enum class OpenStatus {
  kOpened,       // the existing save was loaded
  kCreated,      // there was no save; a new one was made
  kRecovered,    // the save was damaged: it was moved aside and a new one was made
  kUnavailable,  // the file could not be used; this session's values live in memory only
};

struct OpenResult {
  OpenStatus status = OpenStatus::kOpened;
  std::string message;                 // what was wrong, for kRecovered and kUnavailable
  std::filesystem::path movedAsideTo;  // where the damaged save went, for kRecovered

  bool Clean() const { return status == OpenStatus::kOpened || status == OpenStatus::kCreated; }
};

// The key-value preference store. Every read answers from memory; writes change memory at once and
// reach the file at the next Flush, all of a flush's changes in one transaction, so a killed
// process loses at most the writes of its unfinished frame. Writes that change nothing are dropped,
// and a Flush with nothing to write does no I/O. Safe to use from several threads.
class PreferenceStore {
 public:
  // A store with no file, until Open.
  PreferenceStore();
  // Flushes what is pending.
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // Flushes and lets go of any file this store had, then loads the save at path, creating it when
  // there is none. A damaged save is moved aside, never overwritten. Values held before are
  // replaced by the file's.
  OpenResult Open(const std::filesystem::path& path);
  bool HasFile() const;

  // A key of the other kind reads like an absent one, the fallback; the first such read of a key
  // is logged, as it means the save holds something the game never wrote.
  int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
  std::string GetText(std::string_view key, std::string_view fallback = {}) const;
  std::optional<PreferenceValue> Get(std::string_view key) const;
  bool HasKey(std::string_view key) const;
  std::vector<std::string> Keys() const;  // in order

  // Setting a key of the other kind replaces it.
  void SetInt(std::string_view key, int32_t value);
  void SetText(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes what is pending, then keeps a copy of the save file beside it under a dated name, as
  // a damaged save is moved aside ("<name><label>-YYYYMMDD-HHMMSS"), readable by its owner only.
  // Answers the copy's path, or no value with error set (also when the store has no file).
  std::optional<std::filesystem::path> KeepCopyAside(std::string_view label, std::string& error);

  bool HasUnflushedChanges() const;
  // Writes the pending changes. False when the file refused them; they stay pending and the next
  // Flush tries again. Without a file, pending changes are simply dropped from the list.
  bool Flush();

 private:
  void Set(std::string_view key, PreferenceValue value);
  bool FlushLocked();
  // The value of key when it is of kind T; a value of the other kind is logged once.
  template <typename T>
  const T* Find(std::string_view key, const char* kindWanted) const;

  mutable std::mutex mutex_;
  PreferenceMap values_;
  std::set<std::string, std::less<>> dirty_;
  bool deleteAllPending_ = false;
  bool lastWriteFailed_ = false;
  mutable std::set<std::string, std::less<>> wrongKindReported_;
  std::filesystem::path path_;
  std::unique_ptr<SaveFile> file_;
};

}  // namespace engine
