/*
 * Holds a session's preferences in memory and carries the changes to the save file in batches.
 * Open fills values_ from the file; setters and deletes change values_ at once and note what
 * changed in dirty_ or deleteAllPending_, and a flush turns those notes into one Write. When no
 * file can be used, file_ is null and the store goes on in memory. Find and the methods ending in
 * Locked need mutex_ held, except OpenLocked, which takes it itself. Problems queue in reports_
 * under that lock, and DeliverReports passes them on once it is let go.
 */
#include "engine/save/preference_store.h"

#include "engine/device/log.h"
#include "engine/save/move_aside.h"
#include "engine/save/save_file.h"
#include "engine/text/quote.h"

namespace engine {

// Defined here because the header only forward-declares SaveFile, and a unique_ptr needs the
// complete type to destroy it.
PreferenceStore::PreferenceStore() = default;

// A problem met in this last flush is logged but not told to the listener, since DeliverReports is
// not called here.
PreferenceStore::~PreferenceStore() {
  std::lock_guard lock(mutex_);
  FlushLocked();
}

OpenResult PreferenceStore::Open(const std::filesystem::path& path) {
  OpenResult result = OpenLocked(path);
  // OpenLocked has let go of mutex_ by now, as it must: DeliverReports locks it again, and
  // std::mutex is not recursive.
  DeliverReports();
  return result;
}

OpenResult PreferenceStore::OpenLocked(const std::filesystem::path& requested) {
  std::lock_guard lock(mutex_);
  // Pending changes belong to the file held so far, so they are written before it is dropped. The
  // resets below leave reports_ alone, so a problem met here still reaches the listener.
  FlushLocked();
  file_.reset();
  values_.clear();
  dirty_.clear();
  deleteAllPending_ = false;
  lastWriteFailed_ = false;
  writesLost_ = false;
  reported_.clear();
  wrongKindReported_.clear();
  // Set before anything can fail: a path_ without a file_ is how FlushLocked tells changes lost
  // from a save apart from those of a store that was never opened.
  path_ = requested;

  OpenResult result;
  auto unavailable = [&](const std::string& message) {
    result.status = OpenStatus::kUnavailable;
    result.message = message;
    LogError("save: cannot use " + requested.string() + " (" + message +
             "); nothing will be saved this session");
    ReportLocked(message);
    return result;
  };
  std::string linkProblem;
  std::optional<std::filesystem::path> resolved = SaveFile::Resolve(requested, linkProblem);
  if (!resolved) return unavailable(linkProblem);
  const std::filesystem::path& path = *resolved;
  path_ = path;

  SaveFileOpen opened = SaveFile::Open(path);
  if (opened.failure == SaveFileOpen::Failure::kDamaged) {
    std::string moveError;
    std::optional<std::filesystem::path> movedTo = MoveAside(path, moveError);
    // If the damaged save could not be moved, Open is not tried again, so no new save is started
    // here; file_ stays null and the session runs in memory.
    if (!movedTo) {
      result.status = OpenStatus::kUnavailable;
      result.message = opened.message + "; " + moveError;
      LogError("save: " + path.string() + " is damaged (" + opened.message + ") and " + moveError +
               "; nothing will be saved this session");
      ReportLocked("it is damaged and " + moveError);
      return result;
    }
    LogWarning("save: " + path.string() + " is damaged (" + opened.message + "); moved it to " +
               movedTo->string() + " and started a new save");
    // Filled in before the second Open, whose outcome goes through the same checks below as a
    // first one. If that fails too, the status is replaced but movedAsideTo still tells where the
    // damaged save went.
    result.status = OpenStatus::kRecovered;
    result.message = opened.message;
    result.movedAsideTo = *movedTo;
    opened = SaveFile::Open(path);
  }
  if (opened.failure == SaveFileOpen::Failure::kReadOnly) {
    // What could be read is played; only the writing is missing, and the player is told.
    result.status = OpenStatus::kReadOnly;
    result.message = opened.message;
    // Only the values are taken over. file_ stays null, so HasFile answers false and later changes
    // count as lost at the next flush.
    values_ = std::move(opened.values);
    LogError("save: " + path.string() + " was read but " + opened.message +
             "; nothing will be saved this session");
    ReportLocked(opened.message);
    return result;
  }
  if (opened.failure != SaveFileOpen::Failure::kNone) {
    // After a recovery both causes are kept: "A" from the damaged file and "B" from the new one
    // read "A; then B".
    const std::string message =
        result.message.empty() ? opened.message : result.message + "; then " + opened.message;
    return unavailable(message);
  }
  if (result.status != OpenStatus::kRecovered) {
    result.status = opened.created ? OpenStatus::kCreated : OpenStatus::kOpened;
  }
  values_ = std::move(opened.values);
  file_ = std::move(opened.file);
  return result;
}

void PreferenceStore::SetProblemListener(std::function<void(const std::string&)> listener) {
  std::lock_guard lock(listenerMutex_);
  listener_ = std::move(listener);
}

bool PreferenceStore::WritesLost() const {
  std::lock_guard lock(mutex_);
  // writesLost_ stays set until the next Open, while the second half turns false again when a
  // retry succeeds, because the changes did reach the file after all.
  return writesLost_ || (lastWriteFailed_ && (deleteAllPending_ || !dirty_.empty()));
}

void PreferenceStore::ReportLocked(std::string why) {
  // The exact text is the cause's identity, so the same message is queued once until Open clears
  // reported_. The insert copies why, which leaves it whole for the move.
  if (reported_.insert(why).second) reports_.push_back(std::move(why));
}

void PreferenceStore::DeliverReports() {
  std::vector<std::string> reports;
  {
    std::lock_guard lock(mutex_);
    reports.swap(reports_);
  }
  // The two mutexes are never held together, so a listener may read or set values. It runs under
  // listenerMutex_, though, so it must not call Open, Flush or SetProblemListener itself.
  std::lock_guard lock(listenerMutex_);
  if (!listener_) return;
  for (const std::string& why : reports) listener_(why);
}

bool PreferenceStore::HasFile() const {
  std::lock_guard lock(mutex_);
  return file_ != nullptr;
}

// The pointer leads into values_, so it is good only while mutex_ is held; GetInt and GetText copy
// from it before unlocking. With the text "5" under "Coin", GetInt("Coin", 7) gets null here and
// answers 7.
template <typename T>
const T* PreferenceStore::Find(std::string_view key, const char* kindWanted) const {
  auto it = values_.find(key);
  if (it == values_.end()) return nullptr;
  const T* value = std::get_if<T>(&it->second);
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
    // Values of different kinds never compare equal, so the number 1 set over the text "1" does
    // replace it and gets written.
    if (it->second == value) return;
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  dirty_.emplace(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  // A key in dirty_ that is missing from values_ stands for a deletion when FlushLocked builds its
  // changes.
  dirty_.emplace(key);
}

void PreferenceStore::DeleteAll() {
  std::lock_guard lock(mutex_);
  values_.clear();
  // The pending delete covers the earlier changes. Keys set afterwards enter dirty_ again, so
  // Write has to delete before it applies the changes.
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
  if (!FlushLocked()) {
    error = "the last changes could not be written";
    return std::nullopt;
  }
  std::optional<std::filesystem::path> target = CreateAside(path_, label, error);
  if (!target) return std::nullopt;
  std::string copyError;
  if (!file_->CopyTo(*target, copyError)) {
    error = "could not copy " + path_.string() + " to " + target->string() + ": " + copyError;
    // CreateAside has already made the empty target, which would otherwise stay behind looking
    // like a copy.
    std::error_code ec;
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
  bool written;
  {
    std::lock_guard lock(mutex_);
    written = FlushLocked();
  }
  DeliverReports();
  return written;
}

bool PreferenceStore::ReplaceRemovedFileLocked() {
  std::error_code ec;
  // symlink_status does not follow links, so even a link that leads nowhere counts as something in
  // the way.
  if (std::filesystem::exists(std::filesystem::symlink_status(path_, ec))) {
    // Another file put in its place (a backup brought back, say) is not written over.
    LogError("save: " + path_.string() +
             " was replaced by another file while the game ran; this session's progress is not "
             "written over it");
    ReportLocked("the save was replaced by another file while the game ran");
    // Without a file the changes of this flush and of later ones are dropped, and FlushLocked sets
    // writesLost_.
    file_.reset();
    return false;
  }
  // The old connection goes first: closing, SQLite removes the log and index by their names,
  // which would be the new file's. What is left of them belonged to the removed file and must
  // not be replayed into the new one.
  file_.reset();
  for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(path_.string() + suffix, ec);
  SaveFileOpen opened = SaveFile::Open(path_);
  if (opened.failure != SaveFileOpen::Failure::kNone) {
    LogError("save: " + path_.string() +
             " was removed while the game ran and no new save could be "
             "made there (" +
             opened.message + ")");
    ReportLocked("the save was removed while the game ran and could not be made again: " +
                 opened.message);
    file_.reset();
    return false;
  }
  LogWarning(
      "save: " + path_.string() +
      " was removed while the game ran; this session's progress goes on in a new save there");
  file_ = std::move(opened.file);
  // Everything the session holds goes into the new file, not only what changed since.
  deleteAllPending_ = true;
  // Keys deleted earlier may still be in dirty_; they go along as deletions. The flush that called
  // this then writes the whole set.
  for (const auto& entry : values_) dirty_.insert(entry.first);
  return true;
}

bool PreferenceStore::FlushLocked() {
  if (!deleteAllPending_ && dirty_.empty()) return true;
  // An open file can still be written after its name is gone, and those writes would vanish with
  // it, so the place is checked before each write. The answer is not needed here: on failure file_
  // is null, which the next lines handle.
  if (file_ && !file_->StillAt(path_)) ReplaceRemovedFileLocked();
  if (!file_ && !path_.empty()) writesLost_ = true;
  if (file_) {
    std::vector<PreferenceChange> changes;
    changes.reserve(dirty_.size());
    for (const std::string& key : dirty_) {
      auto it = values_.find(key);
      // After SetInt("Coin", 5) and DeleteKey("Label") of an existing key, the list holds "Coin"
      // with 5 and "Label" with no value.
      changes.push_back({key, it != values_.end() ? std::optional(it->second) : std::nullopt});
    }
    std::string error;
    if (!file_->Write(deleteAllPending_, changes, error)) {
      // The app flushes every frame; one line when writing starts failing is enough.
      if (!lastWriteFailed_) {
        LogError("save: could not write preferences: " + error);
        ReportLocked("writing it failed: " + error);
      }
      lastWriteFailed_ = true;
      // dirty_ and deleteAllPending_ are left as they are, so the next flush sends the same
      // changes again together with newer ones.
      return false;
    }
    if (lastWriteFailed_) Log("save: writing preferences again");
    lastWriteFailed_ = false;
  }
  // Also reached without a file: the notes are dropped and the flush answers true, while values_
  // keeps everything for the session.
  dirty_.clear();
  deleteAllPending_ = false;
  return true;
}

}  // namespace engine
