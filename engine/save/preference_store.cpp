/*
 * Serves preferences from a map in memory and sends changes to a SaveFile in batches. Setters and
 * deleters record only which keys changed, plus a flag for a full wipe; a flush looks up the
 * current values and writes them together. Public calls take the mutex, directly or through Set,
 * while Find and FlushLocked expect it held: it is not recursive, so calling a public method from
 * inside another would deadlock. Until Open succeeds there is no file, and the store works from
 * memory alone.
 */
#include "engine/save/preference_store.h"

#include "engine/device/log.h"
#include "engine/save/move_aside.h"
#include "engine/save/save_file.h"
#include "engine/text/quote.h"

namespace engine {

// Defined here, where SaveFile is a complete type; the header only declares it, and the unique_ptr
// member needs the full type to destroy it.
PreferenceStore::PreferenceStore() = default;

PreferenceStore::~PreferenceStore() {
  std::lock_guard lock(mutex_);
  FlushLocked();
}

OpenResult PreferenceStore::Open(const std::filesystem::path& path) {
  std::lock_guard lock(mutex_);
  // Pending changes belong to the old file, so they go out before it is released and the state is
  // cleared.
  FlushLocked();
  file_.reset();
  values_.clear();
  dirty_.clear();
  deleteAllPending_ = false;
  lastWriteFailed_ = false;
  wrongKindReported_.clear();
  path_ = path;

  SaveFileOpen opened = SaveFile::Open(path);
  OpenResult result;
  // Only damage moves the file. With other failures the save may be sound but out of reach, so it
  // stays where it is.
  if (opened.failure == SaveFileOpen::Failure::kDamaged) {
    std::string moveError;
    std::optional<std::filesystem::path> movedTo = MoveAside(path, moveError);
    if (!movedTo) {
      result.status = OpenStatus::kUnavailable;
      result.message = opened.message + "; " + moveError;
      LogError("save: " + path.string() + " is damaged (" + opened.message + ") and " + moveError +
               "; nothing will be saved this session");
      return result;
    }
    LogWarning("save: " + path.string() + " is damaged (" + opened.message + "); moved it to " +
               movedTo->string() + " and started a new save");
    result.status = OpenStatus::kRecovered;
    result.message = opened.message;
    result.movedAsideTo = *movedTo;
    // The path is free now, so this normally creates a new save. If it fails too, the check below
    // joins both messages as "first; then second".
    opened = SaveFile::Open(path);
  }
  if (opened.failure != SaveFileOpen::Failure::kNone) {
    result.status = OpenStatus::kUnavailable;
    result.message =
        result.message.empty() ? opened.message : result.message + "; then " + opened.message;
    LogError("save: cannot use " + path.string() + " (" + opened.message +
             "); nothing will be saved this session");
    return result;
  }
  // After a recovery the second open reports a created file, which must not hide that the old save
  // was moved.
  if (result.status != OpenStatus::kRecovered) {
    result.status = opened.created ? OpenStatus::kCreated : OpenStatus::kOpened;
  }
  values_ = std::move(opened.values);
  file_ = std::move(opened.file);
  return result;
}

bool PreferenceStore::HasFile() const {
  std::lock_guard lock(mutex_);
  return file_ != nullptr;
}

template <typename T>
const T* PreferenceStore::Find(std::string_view key, const char* kindWanted) const {
  auto it = values_.find(key);
  if (it == values_.end()) return nullptr;
  const T* value = std::get_if<T>(&it->second);
  // emplace reports true just for the first insertion, so a key is warned about once until the
  // next Open clears the set.
  if (value == nullptr && wrongKindReported_.emplace(key).second) {
    LogWarning("save: " + Quote(key) + " holds " +
               (std::holds_alternative<int32_t>(it->second) ? "a whole number" : "a text") +
               " where " + kindWanted + " is expected; it reads as its default");
  }
  return value;
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t fallback) const {
  std::lock_guard lock(mutex_);
  const int32_t* number = Find<int32_t>(key, "a whole number");
  return number != nullptr ? *number : fallback;
}

std::string PreferenceStore::GetText(std::string_view key, std::string_view fallback) const {
  std::lock_guard lock(mutex_);
  const std::string* text = Find<std::string>(key, "a text");
  return text != nullptr ? *text : std::string(fallback);
}

std::optional<PreferenceValue> PreferenceStore::Get(std::string_view key) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  // A copy, since a reference into the map could be changed by another thread once the lock is
  // released.
  return it->second;
}

bool PreferenceStore::HasKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return values_.find(key) != values_.end();
}

std::vector<std::string> PreferenceStore::Keys() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& entry : values_) keys.push_back(entry.first);
  return keys;
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) {
  Set(key, value);
}

void PreferenceStore::SetText(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it != values_.end()) {
    // Variants compare kind as well as value: the number 1 over the text "1" is a change, the
    // number 1 over 1 is not.
    if (it->second == value) return;
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  // Only the key is noted, so a key set to 3 and then 5 between flushes is written once, as 5.
  dirty_.emplace(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  // A changed key with no value in the map is how FlushLocked recognises a deletion.
  dirty_.emplace(key);
}

void PreferenceStore::DeleteAll() {
  std::lock_guard lock(mutex_);
  values_.clear();
  // The wipe covers the earlier changes. Keys set after it are marked again and go out in the same
  // Write.
  dirty_.clear();
  deleteAllPending_ = true;
}

std::optional<std::filesystem::path> PreferenceStore::KeepCopyAside(std::string_view label,
                                                                    std::string& error) {
  std::lock_guard lock(mutex_);
  if (!file_) {
    error = "the save has no file this session";
    return std::nullopt;
  }
  // The copy is taken from the file, so memory has to reach it first.
  if (!FlushLocked()) {
    error = "the last changes could not be written";
    return std::nullopt;
  }
  std::optional<std::filesystem::path> target = CreateAside(path_, label, error);
  if (!target) return std::nullopt;
  std::string copyError;
  if (!file_->CopyTo(*target, copyError)) {
    error = "could not copy " + path_.string() + " to " + target->string() + ": " + copyError;
    std::error_code ec;
    // Removes the file CreateAside made, so a failed copy leaves no empty or partial save behind.
    std::filesystem::remove(*target, ec);
    return std::nullopt;
  }
  return target;
}

bool PreferenceStore::HasUnflushedChanges() const {
  std::lock_guard lock(mutex_);
  return deleteAllPending_ || !dirty_.empty();
}

bool PreferenceStore::Flush() {
  std::lock_guard lock(mutex_);
  return FlushLocked();
}

bool PreferenceStore::FlushLocked() {
  if (!deleteAllPending_ && dirty_.empty()) return true;
  if (file_) {
    std::vector<PreferenceChange> changes;
    changes.reserve(dirty_.size());
    for (const std::string& key : dirty_) {
      auto it = values_.find(key);
      // If "Coin" is set and then deleted before the flush, this yields "Coin" with no value.
      changes.push_back({key, it != values_.end() ? std::optional(it->second) : std::nullopt});
    }
    std::string error;
    if (!file_->Write(deleteAllPending_, changes, error)) {
      // The app flushes every frame; one line when writing starts failing is enough.
      if (!lastWriteFailed_) LogError("save: could not write preferences: " + error);
      lastWriteFailed_ = true;
      // Leaving before the clearing below keeps the changes and the wipe flag for the next
      // attempt.
      return false;
    }
    if (lastWriteFailed_) Log("save: writing preferences again");
    lastWriteFailed_ = false;
  }
  // Also reached without a file: the marks are dropped and true is returned, while the values stay
  // readable.
  dirty_.clear();
  deleteAllPending_ = false;
  return true;
}

}  // namespace engine
