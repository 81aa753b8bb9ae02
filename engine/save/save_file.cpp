#include "engine/save/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/device/log.h"
#include "engine/save/move_aside.h"
#include "engine/text/quote.h"

namespace engine {
namespace {

// Marks the file as this game's save, so that a foreign database at our path is never taken for
// one (and never written to).
constexpr int kApplicationId = 0x4D524D41;
constexpr int kSchemaVersion = 1;

// STRICT keeps each value's storage class exactly as written: an ANY column of an ordinary table
// would turn the text "12" into the integer 12.
constexpr const char* kCreateSchema =
    "CREATE TABLE preferences ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  value ANY NOT NULL CHECK (typeof(value) IN ('integer', 'text'))"
    ") STRICT, WITHOUT ROWID;";

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;

struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

std::string Describe(sqlite3* db, int rc) {
  std::string text = sqlite3_errstr(rc);
  if (db != nullptr) {
    const std::string detail = sqlite3_errmsg(db);
    if (detail != text) text += " (" + detail + ")";
  }
  return text;
}

SaveFileOpen Failed(SaveFileOpen::Failure failure, std::string message) {
  SaveFileOpen result;
  result.failure = failure;
  result.message = std::move(message);
  return result;
}

SaveFileOpen FailedBy(sqlite3* db, int rc, const std::string& doing) {
  return Failed(
      IsDamage(rc) ? SaveFileOpen::Failure::kDamaged : SaveFileOpen::Failure::kUnavailable,
      doing + ": " + Describe(db, rc));
}

Statement Prepare(sqlite3* db, const char* sql, int& rc) {
  sqlite3_stmt* raw = nullptr;
  rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  return Statement(raw);
}

// Runs a statement that answers one row and hands its statement to read, or no value with rc set
// to the failure.
template <typename Read>
auto QueryOne(sqlite3* db, const char* sql, int& rc, Read read)
    -> std::optional<decltype(read(std::declval<sqlite3_stmt*>()))> {
  Statement statement = Prepare(db, sql, rc);
  if (rc != SQLITE_OK) return std::nullopt;
  rc = sqlite3_step(statement.get());
  if (rc != SQLITE_ROW) return std::nullopt;
  rc = SQLITE_OK;
  return read(statement.get());
}

std::optional<std::string> QueryText(sqlite3* db, const char* sql, int& rc) {
  return QueryOne(db, sql, rc, [](sqlite3_stmt* statement) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    return std::string(text != nullptr ? text : "");
  });
}

std::optional<int64_t> QueryInt(sqlite3* db, const char* sql, int& rc) {
  return QueryOne(db, sql, rc, [](sqlite3_stmt* statement) {
    return static_cast<int64_t>(sqlite3_column_int64(statement, 0));
  });
}

// Reads every row, refusing anything our writes could not have produced. A value that does not
// fit a key's kind (a number beyond 32 bits, say) is left out, so the key reads as its default:
// one odd value must not cost the player the whole save.
std::optional<std::string> LoadValues(sqlite3* db, PreferenceMap& values) {
  int rc = SQLITE_OK;
  Statement select = Prepare(db, "SELECT key, value FROM preferences", rc);
  if (rc != SQLITE_OK) return "reading the preferences: " + Describe(db, rc);
  auto leaveOut = [](const std::string& key, const std::string& why) {
    LogWarning("save: " + Quote(key) + " holds " + why + "; it reads as its default");
  };
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    if (sqlite3_column_type(select.get(), 0) != SQLITE_TEXT) return "a key that is not text";
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0)),
                    static_cast<size_t>(sqlite3_column_bytes(select.get(), 0)));
    switch (sqlite3_column_type(select.get(), 1)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 number = sqlite3_column_int64(select.get(), 1);
        if (number < std::numeric_limits<int32_t>::min() ||
            number > std::numeric_limits<int32_t>::max()) {
          leaveOut(key, std::to_string(number) + ", beyond 32 bits");
          break;
        }
        values.emplace(std::move(key), static_cast<int32_t>(number));
        break;
      }
      case SQLITE_TEXT:
        values.emplace(
            std::move(key),
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1)),
                        static_cast<size_t>(sqlite3_column_bytes(select.get(), 1))));
        break;
      default:
        leaveOut(key, "a value that is neither a whole number nor a text");
        break;
    }
  }
  if (rc != SQLITE_DONE) return "reading the preferences: " + Describe(db, rc);
  return std::nullopt;
}

// The save and the files SQLite keeps beside it hold the player's data: theirs alone.
void KeepFilesPrivate(const std::filesystem::path& path) {
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::filesystem::path file(path.string() + suffix);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) continue;
    std::string error;
    if (!KeepPrivate(file, error)) LogWarning("save: " + error);
  }
}

int Execute(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// WAL with synchronous=NORMAL: a commit is one append to the log without waiting for the disk,
// which keeps the per-frame flush cheap. A killed process loses nothing committed (the log is in
// the operating system's hands once written) and the file is never left half-written; only a
// power cut can drop the last few commits, and even then the file stays consistent. File systems
// without the shared memory WAL needs fall back to a rollback journal with full syncs, which is
// slower but just as safe.
int ChooseJournal(sqlite3* db) {
  int rc = SQLITE_OK;
  const std::optional<std::string> mode = QueryText(db, "PRAGMA journal_mode=WAL", rc);
  if (!mode) return rc;
  if (*mode == "wal") return Execute(db, "PRAGMA synchronous=NORMAL");
  LogWarning("save: write-ahead log unavailable (journal mode " + *mode +
             "); using a synced rollback journal");
  return Execute(db, "PRAGMA synchronous=FULL");
}

int CreateSchema(sqlite3* db) {
  const std::string sql = std::string("BEGIN IMMEDIATE;") + kCreateSchema +
                          "PRAGMA application_id=" + std::to_string(kApplicationId) +
                          ";PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";COMMIT;";
  const int rc = Execute(db, sql.c_str());
  if (rc != SQLITE_OK) Execute(db, "ROLLBACK");
  return rc;
}

std::string ImmutableUri(const std::filesystem::path& path) {
  std::string uri = "file:";
  for (const unsigned char c : std::filesystem::absolute(path).string()) {
    if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  return uri + "?immutable=1";
}

// A read-only connection for the checks on opening. It never folds the write-ahead log into the
// file, nor deletes it, and the index files SQLite makes beside the file to read it are taken
// away again, so that a refused file is kept aside exactly as it was found.
class ReadOnlyLook {
 public:
  ReadOnlyLook(const std::filesystem::path& path, int& rc) : path_(path) {
    for (size_t i = 0; i < kBeside.size(); ++i) {
      std::error_code ec;
      hadBeside_[i] =
          std::filesystem::exists(std::filesystem::symlink_status(path_.string() + kBeside[i], ec));
    }
    // With no log beside it the file holds everything, and is read as a plain file: nothing is
    // made beside it, which a folder that cannot be written would not allow anyway.
    const std::string name = hadBeside_[0] ? path.string() : ImmutableUri(path);
    sqlite3* raw = nullptr;
    rc = sqlite3_open_v2(name.c_str(), &raw,
                         SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) return;
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, 2000);
    rc = sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
  ~ReadOnlyLook() {
    db_.reset();
    for (size_t i = 0; i < kBeside.size(); ++i) {
      if (hadBeside_[i]) continue;
      std::error_code ec;
      std::filesystem::remove(path_.string() + kBeside[i], ec);
    }
  }
  ReadOnlyLook(const ReadOnlyLook&) = delete;
  ReadOnlyLook& operator=(const ReadOnlyLook&) = delete;

  sqlite3* db() const { return db_.get(); }

 private:
  static constexpr std::array<const char*, 2> kBeside = {"-wal", "-shm"};
  std::filesystem::path path_;
  std::array<bool, 2> hadBeside_{};
  Db db_;
};

}  // namespace

SaveFileOpen SaveFile::Open(const std::filesystem::path& path) {
  using Failure = SaveFileOpen::Failure;
  std::error_code ec;
  const std::filesystem::file_status link = std::filesystem::symlink_status(path, ec);
  if (ec && ec != std::errc::no_such_file_or_directory) {
    return Failed(Failure::kUnavailable, "cannot reach it: " + ec.message());
  }
  // Resolve first: a link reaching here would have SQLite work beside its target.
  if (std::filesystem::is_symlink(link)) {
    return Failed(Failure::kRefused, "it is a link; open the save it leads to");
  }
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (ec && ec != std::errc::no_such_file_or_directory) {
    return Failed(Failure::kUnavailable, "cannot reach it: " + ec.message());
  }
  const bool exists = std::filesystem::exists(status);
  if (exists && !std::filesystem::is_regular_file(status)) {
    return Failed(Failure::kUnavailable, "not a regular file");
  }

  if (!exists) {
    // Made here rather than by SQLite, which would let every user of the machine read it; an
    // empty file is what SQLite itself starts from.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0 && errno != EEXIST) {
      return Failed(Failure::kUnavailable, std::string("creating it: ") + std::strerror(errno));
    }
    if (fd >= 0) ::close(fd);
  }

  SaveFileOpen result;
  // An empty file is a new save, whatever left it (this open, or a first run killed before its
  // first commit): there is nothing in it to check or read, and the check alone is a good part of
  // a first start in a browser. One with a log beside it is left to SQLite, as any other.
  std::error_code sizeError;
  const bool empty =
      std::filesystem::file_size(path, sizeError) == 0 && !sizeError &&
      !std::filesystem::exists(std::filesystem::symlink_status(path.string() + "-wal", ec));
  result.created = empty;
  if (!empty) {
    int rc = SQLITE_OK;
    ReadOnlyLook look(path, rc);
    sqlite3* db = look.db();
    if (rc != SQLITE_OK) return FailedBy(db, rc, "opening");
    const std::optional<std::string> integrity = QueryText(db, "PRAGMA integrity_check", rc);
    if (!integrity) return FailedBy(db, rc, "checking");
    if (*integrity != "ok") return Failed(Failure::kDamaged, "integrity check: " + *integrity);

    const auto applicationId = QueryInt(db, "PRAGMA application_id", rc);
    const auto version = QueryInt(db, "PRAGMA user_version", rc);
    const auto objects = QueryInt(db, "SELECT count(*) FROM sqlite_schema", rc);
    if (!applicationId || !version || !objects) return FailedBy(db, rc, "reading the header");

    // An empty database is what a first run that was killed before its first commit leaves.
    result.created = *applicationId == 0 && *version == 0 && *objects == 0;
    if (!result.created) {
      if (*applicationId != kApplicationId) return Failed(Failure::kDamaged, "not a save file");
      if (*version != kSchemaVersion) {
        return Failed(Failure::kDamaged, "unknown save version " + std::to_string(*version));
      }
      if (std::optional<std::string> problem = LoadValues(db, result.values)) {
        return Failed(Failure::kDamaged, *problem);
      }
    }
  }

  // From here on the file is known to be ours (or empty). What stops it being written leaves
  // the player with what was read, never with a new game in its place.
  auto cannotWrite = [&result](sqlite3* db, int rc, const std::string& doing) {
    result.failure = Failure::kReadOnly;
    result.message = "it cannot be written (" + doing + ": " + Describe(db, rc) + ")";
    return std::move(result);
  };
  KeepFilesPrivate(path);
  sqlite3* raw = nullptr;
  int rc =
      sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  Db db(raw);
  if (rc != SQLITE_OK) return cannotWrite(db.get(), rc, "opening");
  sqlite3_extended_result_codes(db.get(), 1);
  // Another copy of the game holding the file for a moment should not count as a failure.
  sqlite3_busy_timeout(db.get(), 2000);
  rc = ChooseJournal(db.get());
  if (rc != SQLITE_OK) return cannotWrite(db.get(), rc, "choosing the journal");
  // SQLite opens a file it may not write (its mode, or a header from a newer format) read-only
  // without a word; an empty transaction finds out before the player plays a session for nothing.
  rc = result.created ? CreateSchema(db.get()) : Execute(db.get(), "BEGIN IMMEDIATE;COMMIT");
  if (rc == SQLITE_OK && sqlite3_db_readonly(db.get(), "main") != 0) rc = SQLITE_READONLY;
  if (rc != SQLITE_OK) {
    Execute(db.get(), "ROLLBACK");
    return cannotWrite(db.get(), rc, result.created ? "creating" : "starting a write");
  }

  int rcUpsert = SQLITE_OK;
  int rcRemove = SQLITE_OK;
  int rcRemoveAll = SQLITE_OK;
  // The columns are named, so a column some other tool added does not stop every write.
  Statement upsert = Prepare(
      db.get(), "INSERT OR REPLACE INTO preferences (key, value) VALUES (?1, ?2)", rcUpsert);
  Statement remove = Prepare(db.get(), "DELETE FROM preferences WHERE key = ?1", rcRemove);
  Statement removeAll = Prepare(db.get(), "DELETE FROM preferences", rcRemoveAll);
  for (int statementRc : {rcUpsert, rcRemove, rcRemoveAll}) {
    if (statementRc != SQLITE_OK) return cannotWrite(db.get(), statementRc, "preparing writes");
  }
  struct stat identity {};
  if (::stat(path.c_str(), &identity) != 0) {
    return cannotWrite(db.get(), SQLITE_CANTOPEN,
                       std::string("reading its identity: ") + std::strerror(errno));
  }
  result.file.reset(
      new SaveFile(db.release(), upsert.release(), remove.release(), removeAll.release()));
  result.file->device_ = identity.st_dev;
  result.file->inode_ = identity.st_ino;
  return result;
}

std::optional<std::filesystem::path> SaveFile::Resolve(const std::filesystem::path& path,
                                                       std::string& problem) {
  std::error_code ec;
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) return path;
  const std::filesystem::path target = std::filesystem::read_symlink(path, ec);
  // A link is the player's own choice of where the save lives, but only a link to a save: one to
  // any other file would have that file made private, locked and, once refused, moved aside.
  const std::filesystem::path real = std::filesystem::canonical(path, ec);
  if (ec || !IsOurs(real)) {
    problem = path.string() + " is a link to " + target.string() +
              ", which is not a save of this game; it is left as it is";
    return std::nullopt;
  }
  return real;
}

bool SaveFile::IsOurs(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  unsigned char header[100] = {};
  const ssize_t got = ::read(fd, header, sizeof header);
  ::close(fd);
  if (got != static_cast<ssize_t>(sizeof header) || std::memcmp(header, "SQLite format 3", 16) != 0)
    return false;
  const auto id = static_cast<int>((uint32_t{header[68]} << 24) | (uint32_t{header[69]} << 16) |
                                   (uint32_t{header[70]} << 8) | uint32_t{header[71]});
  if (id == kApplicationId) return true;
  // A save whose marking still sits in its write-ahead log, as a first session killed before
  // the log was folded in leaves it.
  if (header[19] != 2) return false;
  int rc = SQLITE_OK;
  ReadOnlyLook look(path, rc);
  if (rc != SQLITE_OK) return false;
  return QueryInt(look.db(), "PRAGMA application_id", rc) == kApplicationId;
}

bool SaveFile::StillAt(const std::filesystem::path& path) const {
  struct stat now {};
  return ::stat(path.c_str(), &now) == 0 && now.st_dev == device_ && now.st_ino == inode_;
}

SaveFile::SaveFile(sqlite3* db, sqlite3_stmt* upsert, sqlite3_stmt* remove, sqlite3_stmt* removeAll)
    : db_(db), upsert_(upsert), remove_(remove), removeAll_(removeAll) {}

SaveFile::~SaveFile() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  sqlite3_finalize(removeAll_);
  sqlite3_close_v2(db_);
}

bool SaveFile::CopyTo(const std::filesystem::path& target, std::string& error) {
  int rc = SQLITE_OK;
  Statement vacuum = Prepare(db_, "VACUUM INTO ?1", rc);
  if (rc == SQLITE_OK)
    rc = sqlite3_bind_text(vacuum.get(), 1, target.c_str(), -1, SQLITE_TRANSIENT);
  if (rc == SQLITE_OK) rc = sqlite3_step(vacuum.get());
  if (rc == SQLITE_DONE) return true;
  error = Describe(db_, rc);
  return false;
}

bool SaveFile::Write(bool deleteAll, const std::vector<PreferenceChange>& changes,
                     std::string& error) {
  auto run = [this](sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  };
  auto bindText = [](sqlite3_stmt* statement, int index, const std::string& text) {
    // The texts outlive the step, so SQLite need not copy them.
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                             SQLITE_STATIC);
  };

  int rc = Execute(db_, "BEGIN IMMEDIATE");
  if (rc == SQLITE_OK && deleteAll) rc = run(removeAll_);
  for (size_t i = 0; rc == SQLITE_OK && i < changes.size(); ++i) {
    const PreferenceChange& change = changes[i];
    sqlite3_stmt* statement = change.value ? upsert_ : remove_;
    rc = bindText(statement, 1, change.key);
    if (rc == SQLITE_OK && change.value) {
      if (const auto* number = std::get_if<int32_t>(&*change.value)) {
        rc = sqlite3_bind_int(statement, 2, *number);
      } else {
        rc = bindText(statement, 2, std::get<std::string>(*change.value));
      }
    }
    if (rc == SQLITE_OK) rc = run(statement);
  }
  if (rc == SQLITE_OK) rc = Execute(db_, "COMMIT");
  if (rc == SQLITE_OK) return true;
  error = Describe(db_, rc);
  Execute(db_, "ROLLBACK");
  return false;
}

}  // namespace engine
