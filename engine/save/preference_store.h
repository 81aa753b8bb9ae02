#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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
  kReadOnly,     // the save was loaded but cannot be written; this session's changes are not kept
  kUnavailable,  // the file could not be used; this session's values live in memory only
};

struct OpenResult {
  OpenStatus status = OpenStatus::kOpened;
  std::string message;                 // what was wrong, for every status but the clean ones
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

  // Told, once per cause, when this session's progress stops reaching the save: the file could
  // not be opened for writing, a write failed, or the save went and could not be made again. The
  // text says why, for the player. Called without the store's lock held.
  void SetProblemListener(std::function<void(const std::string& why)> listener);
  // True once a change was meant for the save's file and never reached it (dropped without a
  // file, or still pending after a failed write).
  bool WritesLost() const;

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
  OpenResult OpenLocked(const std::filesystem::path& path);
  void Set(std::string_view key, PreferenceValue value);
  bool FlushLocked();
  // When the file was removed while the game ran, a new save at the same place takes every
  // value; false when none could be made.
  bool ReplaceRemovedFileLocked();
  void ReportLocked(std::string why);
  void DeliverReports();
  // The value of key when it is of kind T; a value of the other kind is logged once.
  template <typename T>
  const T* Find(std::string_view key, const char* kindWanted) const;

  mutable std::mutex mutex_;
  PreferenceMap values_;
  std::set<std::string, std::less<>> dirty_;
  bool deleteAllPending_ = false;
  bool lastWriteFailed_ = false;
  mutable std::set<std::string, std::less<>> wrongKindReported_;
  bool writesLost_ = false;
  std::vector<std::string> reports_;  // for the listener, once the lock is let go
  std::set<std::string, std::less<>> reported_;
  std::function<void(const std::string&)> listener_;
  std::mutex listenerMutex_;
  std::filesystem::path path_;  // the save's file, links resolved; empty for a store in memory
  std::unique_ptr<SaveFile> file_;
};

}  // namespace engine
