// Settings store on SQLite: typed values and conversions, what flush() writes and when, damaged
// and unusable files, failing writes, and the bounded write-ahead log.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>
#include <chrono>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "framework/store/log_keeping_vfs.h"
#include "framework/store/settings_store_sqlite.h"
#include "support/platform_test_support.h"

namespace {

namespace fs = std::filesystem;
using fw::SqliteSettingsStore;
using fw::StoreValue;

// The name must match the file the store opens inside its folder, because tests damage, edit and
// measure that file directly.
std::string dbPath(const fwtest::TempDir& dir) {
  return dir.file("settings.db");
}

// Runs SQL on the store file directly, as another program damaging or editing it would.
void rawExec(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  // The error pointer stays null on success, and sqlite3_free accepts null, so the clean-up below
  // needs no branch.
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  // Closing the last connection also folds a write-ahead log into the main file, so a caller can
  // read or overwrite the file's own bytes afterwards.
  sqlite3_close(db);
}

// Lists the names of files set aside as damaged, one per incident: the -wal and -shm companions
// that move along with a database are left out, so the size of the result is the number of damaged
// stores.
std::vector<std::string> damagedCopies(const fwtest::TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir.path())) {
    std::string name = e.path().filename().string();
    if (name.rfind("settings.db.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos)
      names.push_back(name);
  }
  // Directory iteration has no defined order, so the names are sorted before tests compare them
  // with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(SettingsStore, TypedValuesSurviveReopen) {
  fwtest::TempDir dir;
  static const char kText[] = "UTF-8 \xed\x80\xb4\xed\x8a\xb8 with a \0 inside";
  // sizeof minus one keeps the zero byte inside the text and drops only the terminator; building
  // the string from the bare pointer would cut it at "with a ".
  const std::string text(kText, sizeof kText - 1);
  {
    SqliteSettingsStore store;
    ASSERT_TRUE(store.open(dir.path()));
    store.setBool("_set_sound", true);
    store.setBool("_set_vibe", false);
    store.setInt("_gg", INT_MAX);
    store.setInt("neg", INT_MIN);
    store.setFloat("dBgmVolume", 0.35f);
    // The smallest normal float, compared exactly after the reopen, so a loss of precision on the
    // way through the file would show.
    store.setFloat("tiny", 1.17549435e-38f);
    store.setString("_cwmcs", text);
    store.setString("empty", "");
    ASSERT_TRUE(store.flush());
  }
  SqliteSettingsStore store;
  ASSERT_TRUE(store.open(dir.path()));
  EXPECT_TRUE(store.getBool("_set_sound"));
  // The default is the opposite of the stored value, so a key that failed to load would read true
  // and be noticed.
  EXPECT_FALSE(store.getBool("_set_vibe", true));
  EXPECT_EQ(store.getInt("_gg"), INT_MAX);
  EXPECT_EQ(store.getInt("neg"), INT_MIN);
  EXPECT_EQ(store.getFloat("dBgmVolume"), 0.35f);
  EXPECT_EQ(store.getFloat("tiny"), 1.17549435e-38f);
  EXPECT_EQ(store.getString("_cwmcs"), text);
  // A stored empty string is a value, not a missing key: has() is true and the default is not
  // used.
  EXPECT_TRUE(store.has("empty"));
  EXPECT_EQ(store.getString("empty", "default"), "");
  EXPECT_EQ(store.all().size(), 8u);
  // StoreValue is a variant, so this equality checks that the key came back as an int as well as
  // its number.
  EXPECT_EQ(store.all().at("_gg"), StoreValue(INT_MAX));
}

TEST(SettingsStore, MissingKeysReadTheirDefaults) {
  fwtest::TempDir dir;
  SqliteSettingsStore store;
  ASSERT_TRUE(store.open(dir.path()));
  EXPECT_FALSE(store.has("_wm00aa"));
  EXPECT_TRUE(store.getBool("_wm00aa", true));
  EXPECT_EQ(store.getInt("_wm00aa", -1), -1);
  EXPECT_EQ(store.getFloat("_wm00aa", 0.5f), 0.5f);
  EXPECT_EQ(store.getString("_wm00aa", "none"), "none");
}

TEST(SettingsStore, OnlyFlushedValuesPersistAndWriteCountCountsKeys) {
  fwtest::TempDir dir;
  {
    SqliteSettingsStore store;
    ASSERT_TRUE(store.open(dir.path()));
    EXPECT_TRUE(store.flush());  // nothing changed: nothing written
    EXPECT_EQ(store.writeCount(), 0);
    store.setInt("a", 1);
    store.setInt("b", 2);
    store.setInt("a", 3);  // the same key twice is written once
    ASSERT_TRUE(store.flush());
    // Keys are counted, not set calls: three sets touched a and b, which makes two writes.
    EXPECT_EQ(store.writeCount(), 2);
    store.setInt("b", 2);  // unchanged value: not dirty
    EXPECT_EQ(store.dirtyCount(), 0u);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(store.writeCount(), 2);
    store.setInt("c", 4);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(store.writeCount(), 3);
  }
  // A second process: values set and never flushed are lost, flushed ones are not.
  pid_t child = fork();
  // The parent's store has already gone out of scope, so no open SQLite connection is carried
  // across the fork, which SQLite does not allow. The child opens its own.
  if (child == 0) {
    SqliteSettingsStore writer;
    writer.open(dir.path());
    writer.setInt("a", 100);
    writer.setInt("unflushed", 1);
    _exit(0);  // no flush, no close
  }
  waitpid(child, nullptr, 0);
  SqliteSettingsStore store;
  ASSERT_TRUE(store.open(dir.path()));
  EXPECT_EQ(store.getInt("a"), 3);
  EXPECT_EQ(store.getInt("b"), 2);
  EXPECT_EQ(store.getInt("c"), 4);
  EXPECT_FALSE(store.has("unflushed"));
  // The count belongs to the store object and not to the file, so a newly opened store starts at
  // zero even though the file holds earlier writes.
  EXPECT_EQ(store.writeCount(), 0);
}

TEST(SettingsStore, ValuesAreReadAcrossTypes) {
  // The expected columns assume the defaults passed at the end of the loop: true, 7, 9.0f and
  // "def". A 7 or 9.0f next to a text row therefore means the conversion was refused. For example
  // 2.75f reads as int 2 by truncation, while "12abc" is refused as a whole and not read as 12.
  struct Case {
    StoreValue stored;
    bool asBool;
    int asInt;
    float asFloat;
    std::string asString;
  } cases[] = {
      {true, true, 1, 1.0f, "true"},
      {0, false, 0, 0.0f, "0"},
      {-42, true, -42, -42.0f, "-42"},
      {2.75f, true, 2, 2.75f, "2.75"},
      {1e20f, true, 7, 1e20f, "1e+20"},  // beyond int: the default (7)
      {std::string("17"), true, 17, 17.0f, "17"},
      {std::string("0.5"), true, 7, 0.5f, "0.5"},  // bool default true; not an int
      {std::string("false"), false, 7, 9.0f, "false"},
      {std::string("12abc"), true, 7, 9.0f, "12abc"},
      {std::string(""), true, 7, 9.0f, ""},
  };
  fwtest::TempDir dir;
  SqliteSettingsStore store;
  ASSERT_TRUE(store.open(dir.path()));
  for (const auto& c : cases) {
    // The same key is reused for all rows, so each set must also replace the type left by the row
    // before it.
    const std::string key = "k";
    // Picks the setter that matches the type held in the variant. With if constexpr the other
    // three calls are discarded for that type, so no implicit conversion such as bool to int can
    // slip in.
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, bool>) store.setBool(key, v);
          if constexpr (std::is_same_v<T, int>) store.setInt(key, v);
          if constexpr (std::is_same_v<T, float>) store.setFloat(key, v);
          if constexpr (std::is_same_v<T, std::string>) store.setString(key, v);
        },
        c.stored);
    // Rows share one key, so the expected text is added to failure messages to tell them apart.
    SCOPED_TRACE(c.asString);
    EXPECT_EQ(store.getBool(key, true), c.asBool);
    EXPECT_EQ(store.getInt(key, 7), c.asInt);
    EXPECT_EQ(store.getFloat(key, 9.0f), c.asFloat);
    EXPECT_EQ(store.getString(key, "def"), c.asString);
  }
}

TEST(SettingsStore, ValuesSetBeforeOpenAreKeptAndWritten) {
  fwtest::TempDir dir;
  {
    SqliteSettingsStore store;
    ASSERT_TRUE(store.open(dir.path()));
    store.setInt("old", 1);
    store.setInt("shared", 1);
    ASSERT_TRUE(store.flush());
  }
  SqliteSettingsStore store;
  // Set before open() while the file holds 1 for the same key. Loading must not overwrite it,
  // whereas "old", which has no value in memory, is taken from the file.
  store.setInt("shared", 2);
  store.setString("early", "yes");
  EXPECT_FALSE(store.flush());  // no file yet: nothing could be written
  ASSERT_TRUE(store.open(dir.path()));
  EXPECT_EQ(store.getInt("old"), 1);
  EXPECT_EQ(store.getInt("shared"), 2);
  // There is no flush between open() and here, so the early values must have reached the file by
  // the time close() returns.
  store.close();
  SqliteSettingsStore again;
  ASSERT_TRUE(again.open(dir.path()));
  EXPECT_EQ(again.getInt("shared"), 2);
  EXPECT_EQ(again.getString("early"), "yes");
}

TEST(SettingsStore, GarbageFileIsMovedAsideWithOneLineAndAFreshStoreStarts) {
  fwtest::TempDir dir;
  const std::string garbage(5000, '\x5a');
  fwtest::writeFile(dbPath(dir), garbage);
  // A log left beside the unreadable file has to move with it; left in place, it would sit next to
  // the fresh database under the name SQLite uses for that database's own log.
  fwtest::writeFile(dbPath(dir) + "-wal", "stale log");
  SqliteSettingsStore store;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(store.open(dir.path()));
  std::string err = testing::internal::GetCapturedStderr();
  // Counting newlines checks that the whole recovery is reported on a single line.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("settings.db.damaged-1"), std::string::npos) << err;
  EXPECT_EQ(damagedCopies(dir), std::vector<std::string>{"settings.db.damaged-1"});
  EXPECT_EQ(fwtest::readFile(dir.file("settings.db.damaged-1")), garbage);  // kept for inspection
  EXPECT_EQ(fwtest::readFile(dir.file("settings.db.damaged-1-wal")), "stale log");
  store.setInt("_gg", 50);
  ASSERT_TRUE(store.flush());
  store.close();

  // A second damaged file gets the next free name.
  fwtest::writeFile(dbPath(dir), "not a database either, but long enough to have a header.....");
  SqliteSettingsStore second;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(second.open(dir.path()));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(damagedCopies(dir), (std::vector<std::string>{"settings.db.damaged-1", "settings.db.damaged-2"}));
  EXPECT_TRUE(second.all().empty());
}

TEST(SettingsStore, FolderInPlaceOfTheFileIsMovedAside) {
  fwtest::TempDir dir;
  // The inner folder makes this a non-empty directory, and finding it again under the new name
  // shows that the directory was renamed with its contents and not deleted.
  fs::create_directories(dbPath(dir) + "/inner");
  SqliteSettingsStore store;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(store.open(dir.path()));
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(fs::is_directory(dir.file("settings.db.damaged-1/inner")));
  store.setBool("ok", true);
  EXPECT_TRUE(store.flush());
}

TEST(SettingsStore, TableOfAnotherLayoutCountsAsDamaged) {
  fwtest::TempDir dir;
  // This is a valid SQLite file whose settings table has other columns, so the damage can only be
  // noticed by looking at the table's layout, not at the file header.
  rawExec(dbPath(dir),
          "CREATE TABLE settings(name TEXT, data BLOB); INSERT INTO settings VALUES('a', x'00');");
  SqliteSettingsStore store;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(store.open(dir.path()));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(damagedCopies(dir).size(), 1u) << err;
  store.setInt("a", 1);
  EXPECT_TRUE(store.flush());
}

TEST(SettingsStore, DamagedPagesKeepTheRowsReadBeforeThem) {
  fwtest::TempDir dir;
  constexpr int kKeys = 3000;
  {
    SqliteSettingsStore store;
    ASSERT_TRUE(store.open(dir.path()));
    // Counting from 10000 gives each key five digits, so text order equals numeric order and the
    // highest numbers lie at the end of the table.
    for (int i = 0; i < kKeys; ++i)
      store.setString("key" + std::to_string(10000 + i), "value " + std::to_string(i));
    ASSERT_TRUE(store.flush());
  }
  // Overwrite the last pages of the file (leaves of the table's upper keys) with noise.
  auto size = fs::file_size(dbPath(dir));
  {
    // Opened for both reading and writing, because a stream opened for output alone would truncate
    // the file.
    std::fstream f(dbPath(dir), std::ios::in | std::ios::out | std::ios::binary);
    // The last three 4096-byte pages are replaced from their first byte to the end of the file, so
    // its size stays the same.
    f.seekp(static_cast<std::streamoff>(size - 3 * 4096));
    std::string noise(3 * 4096, '\0');
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 131 + 7);
    f.write(noise.data(), static_cast<std::streamsize>(noise.size()));
  }
  SqliteSettingsStore store;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(store.open(dir.path()));
  std::string err = testing::internal::GetCapturedStderr();
  ASSERT_EQ(damagedCopies(dir).size(), 1u) << err;
  // A copy is taken, so it can still be compared after this store is closed and another one is
  // opened.
  auto salvaged = store.all();
  // Both bounds matter: zero rows would mean nothing was rescued, and the full 3000 would mean the
  // noise missed the table.
  EXPECT_GT(salvaged.size(), 0u);
  EXPECT_LT(salvaged.size(), static_cast<size_t>(kKeys));
  for (const auto& [key, value] : salvaged) {
    // Turns the key back into its index, for example "key12345" into 2345, so each rescued value
    // can be checked against the one written for that key.
    int i = std::stoi(key.substr(3)) - 10000;
    EXPECT_EQ(value, StoreValue("value " + std::to_string(i))) << key;
  }
  store.close();
  // The salvaged rows are in the fresh file, which opens cleanly.
  SqliteSettingsStore again;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(again.open(dir.path()));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(again.all(), salvaged);
}

TEST(SettingsStore, UnreadableRowsReadAsDefaultsWithoutLosingTheRest) {
  fwtest::TempDir dir;
  {
    SqliteSettingsStore store;
    ASSERT_TRUE(store.open(dir.path()));
    store.setInt("good", 5);
    store.setInt("bad_type", 6);
    store.setBool("bad_value", true);
    store.setInt("too_big", 1);
    ASSERT_TRUE(store.flush());
  }
  // Three kinds of bad row in an otherwise healthy file: a type code that is not accepted, a blob
  // where a bool belongs, and 5000000000, which is beyond INT_MAX (2147483647).
  rawExec(dbPath(dir),
          "UPDATE settings SET type = 9 WHERE key = 'bad_type';"
          "UPDATE settings SET value = x'0102' WHERE key = 'bad_value';"
          "UPDATE settings SET value = 5000000000 WHERE key = 'too_big';");
  SqliteSettingsStore store;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(store.open(dir.path()));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("3 unreadable"), std::string::npos) << err;
  // Bad rows alone do not make the file count as damaged, so it stays in place.
  EXPECT_TRUE(damagedCopies(dir).empty());
  EXPECT_EQ(store.getInt("good"), 5);
  EXPECT_EQ(store.getInt("bad_type", -1), -1);
  EXPECT_FALSE(store.getBool("bad_value", false));
  EXPECT_EQ(store.getInt("too_big", -1), -1);
  store.setInt("bad_type", 7);  // writing the key again repairs it
  ASSERT_TRUE(store.flush());
  store.close();
  SqliteSettingsStore again;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(again.open(dir.path()));
  // Only bad_type was written again; the other two rows are still unreadable in the file and are
  // reported at the next open.
  EXPECT_NE(testing::internal::GetCapturedStderr().find("2 unreadable"), std::string::npos);
  EXPECT_EQ(again.getInt("bad_type"), 7);
}

TEST(SettingsStore, UnusableFolderKeepsValuesInMemory) {
  fwtest::TempDir dir;
  fwtest::writeFile(dir.file("plainfile"), "x");
  SqliteSettingsStore store;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(store.open(dir.file("plainfile/sub")));  // a folder under a file cannot exist
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_FALSE(store.isOpen());
  store.setInt("_gg", 10);
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(store.getInt("_gg"), 10);
  EXPECT_EQ(fwtest::readFile(dir.file("plainfile")), "x");
}

// Lowers the process's file-size limit so every write that grows a file past 2 KB fails, as on
// a full disk (a little room stays for the captured stderr); restores it when done.
class FullDisk {
 public:
  FullDisk() {
    // The default action for SIGXFSZ ends the process. With the signal ignored, a write over the
    // limit fails with an error that SQLite can report.
    signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit tight = saved_;
    // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can raise
    // the soft one again without privileges.
    tight.rlim_cur = 2048;
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  rlimit saved_{};
};

TEST(SettingsStore, FailingWriteReturnsFalseKeepsValuesAndRetries) {
  fwtest::TempDir dir;
  SqliteSettingsStore store;
  ASSERT_TRUE(store.open(dir.path()));
  store.setInt("_gg", 1);
  ASSERT_TRUE(store.flush());
  ASSERT_TRUE(store.checkpoint());  // a one-row log: the next commit must grow the file
  std::string err;
  {
    // The scope keeps the limit tight for the two flushes only; it ends before the retry, and the
    // captured text is fetched inside it.
    FullDisk full;
    store.setInt("_gg", 2);
    store.setString("_set_item0", "time");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.flush());
    err = testing::internal::GetCapturedStderr();
  }
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;  // one line per run of failures
  EXPECT_EQ(store.getInt("_gg"), 2);
  EXPECT_EQ(store.getString("_set_item0"), "time");
  // A failed flush leaves both changed keys dirty, which is what lets a later flush write them
  // without new set calls.
  EXPECT_EQ(store.dirtyCount(), 2u);
  EXPECT_EQ(store.writeCount(), 1);
  ASSERT_TRUE(store.flush());
  // One key from the first flush plus the two retried ones; the failed attempts added nothing.
  EXPECT_EQ(store.writeCount(), 3);
  store.close();
  SqliteSettingsStore again;
  ASSERT_TRUE(again.open(dir.path()));
  EXPECT_EQ(again.getInt("_gg"), 2);
  EXPECT_EQ(again.getString("_set_item0"), "time");
}

// Writes that start failing during a run (a full disk, an I/O error) make canSave() false at
// once; the store retries in its quiet moments while they fail, and the first write that works
// again saves everything held in memory and makes canSave() true.
TEST(SettingsStore, WritesThatStopWorkingAreRetriedInQuietMomentsUntilTheyWorkAgain) {
  for (int fault : {SQLITE_FULL, SQLITE_IOERR_WRITE}) {
    SCOPED_TRACE(fault);
    fwtest::TempDir dir;
    SqliteSettingsStore store;
    ASSERT_TRUE(store.open(dir.path()));
    store.setInt("_gg", 100);
    ASSERT_TRUE(store.flush());
    ASSERT_TRUE(store.canSave());

    fw::setLogKeepingWriteFault(fault);
    store.setInt("_gg", 40);  // a purchase
    store.setInt("_set_item0", 3);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.canSave()) << "the player must be told at once";
    for (int frame = 0; frame < 3 * SqliteSettingsStore::kRetryQuietMoments; ++frame) store.quietMoment();
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(store.canSave());
    EXPECT_EQ(store.dirtyCount(), 2u);

    fw::setLogKeepingWriteFault(SQLITE_OK);
    for (int frame = 0; frame < SqliteSettingsStore::kRetryQuietMoments && !store.canSave(); ++frame)
      store.quietMoment();
    EXPECT_TRUE(store.canSave()) << "no retry within " << SqliteSettingsStore::kRetryQuietMoments
                                 << " frames";
    EXPECT_EQ(store.dirtyCount(), 0u);
    store.close();

    SqliteSettingsStore again;
    ASSERT_TRUE(again.open(dir.path()));
    EXPECT_EQ(again.getInt("_gg"), 40);
    EXPECT_EQ(again.getInt("_set_item0"), 3);
  }
}

// Root ignores file permissions, so when the tests run as root (as CI does) the read-only store is
// opened by a child process that has become an unprivileged user first.
constexpr uid_t kUnprivilegedId = 65534;

// Exit codes of the child below.
enum ReadOnlyOutcome {
  kKept = 0,
  kNoUserSwitch = 10,
  kFileWritable = 11,
  kFileUnreadable = 12,
  kFlushed = 13,
  kLost = 14
};

// Runs in the child that EXPECT_EXIT starts and reports through its exit code. Each path ends in
// _exit, so control never returns to the test body, and the distinct codes tell a broken premise
// from a store that misbehaved.
[[noreturn]] void writeToReadOnlyStore(const std::string& dir, const std::string& db) {
  // The group is changed first, because once the user id is no longer root the process may not
  // change its group.
  if (geteuid() == 0 && (setgid(kUnprivilegedId) != 0 || setuid(kUnprivilegedId) != 0)) _exit(kNoUserSwitch);
  // The premise: this process can read the store file but not write it.
  if (access(db.c_str(), W_OK) == 0) _exit(kFileWritable);
  if (access(db.c_str(), R_OK) != 0) _exit(kFileUnreadable);
  SqliteSettingsStore store;
  // The result is left unchecked: whether or not a read-only file opens, the flush must fail and
  // the value must stay readable.
  store.open(dir);
  store.setInt("_gg", 2);
  if (store.flush()) _exit(kFlushed);
  _exit(store.getInt("_gg") == 2 ? kKept : kLost);
}

TEST(SettingsStore, ReadOnlyFileFailsWritesWithoutLosingValues) {
  fwtest::TempDir dir;
  {
    SqliteSettingsStore store;
    ASSERT_TRUE(store.open(dir.path()));
    store.setInt("_gg", 1);
    store.close();
  }
  const std::string db = dbPath(dir);
  if (geteuid() == 0) {
    // Ownership goes to the child's user, since the permissions set below are granted to the owner
    // only.
    ASSERT_EQ(chown(dir.path().c_str(), kUnprivilegedId, kUnprivilegedId), 0);
    ASSERT_EQ(chown(db.c_str(), kUnprivilegedId, kUnprivilegedId), 0);
  }
  // The folder loses write permission too, so no log or replacement file can be created beside the
  // database.
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  fs::permissions(db, fs::perms::owner_read);
  EXPECT_EXIT(writeToReadOnlyStore(dir.path(), db), ::testing::ExitedWithCode(kKept), "");
  // Write access is needed again for the reopen below and for removing the temporary folder.
  fs::permissions(dir.path(), fs::perms::owner_all);
  fs::permissions(db, fs::perms::owner_read | fs::perms::owner_write);
  // The file still holds the value written before it became read-only.
  SqliteSettingsStore again;
  ASSERT_TRUE(again.open(dir.path()));
  EXPECT_EQ(again.getInt("_gg"), 1);
}

TEST(SettingsStore, WriteAheadLogStaysBoundedAndIsFoldedInAtClose) {
  fwtest::TempDir dir;
  SqliteSettingsStore store;
  ASSERT_TRUE(store.open(dir.path()));
  store.setWalPageLimit(40);
  uintmax_t largest = 0;
  // The counters cycle through 50 keys, so the table stays small while the log receives 2000
  // commits. The log is measured after each flush to catch its peak and not just its final size.
  for (int i = 0; i < 2000; ++i) {
    store.setInt("counter" + std::to_string(i % 50), i);
    ASSERT_TRUE(store.flush());
    largest = std::max(largest, fs::file_size(dbPath(dir) + "-wal"));
  }
  // The log holds at most one commit beyond the limit (a page plus its frame header each).
  EXPECT_LE(largest, (40 + 8) * (4096 + 24) + 32u);
  store.close();
  std::error_code ec;
  auto walSize = fs::file_size(dbPath(dir) + "-wal", ec);
  // Either outcome is fine: ec is set when the log file is gone, and otherwise it must be empty.
  EXPECT_TRUE(ec || walSize == 0) << walSize;
  SqliteSettingsStore again;
  ASSERT_TRUE(again.open(dir.path()));
  // The last pass, i = 1999, writes to counter49 because 1999 % 50 is 49.
  EXPECT_EQ(again.getInt("counter49"), 1999);
}

TEST(SettingsStore, WorkerCheckpointsKeepTheLogShortWithoutAFlushWaiting) {
  fwtest::TempDir dir;
  SqliteSettingsStore store;
  ASSERT_TRUE(store.open(dir.path()));
  store.setWalPageLimit(1 << 30);  // the flush itself never checkpoints here
  store.setBackgroundCheckpointPages(20);
  uintmax_t largest = 0;
  const int flushes = 3000, burst = 100;
  for (int i = 0; i < flushes; ++i) {
    store.setInt("counter" + std::to_string(i % 50), i);
    ASSERT_TRUE(store.flush());
    largest = std::max(largest, fs::file_size(dbPath(dir) + "-wal"));
    if (i % burst == burst - 1) {
      // A pause between bursts, as between strokes: frames whose quiet moments let the worker
      // catch up with the log and start it over.
      fw::WalCheckpointer& worker = store.checkpointWorker();
      const fw::WalCheckpointer::Counts before = worker.counts();
      store.requestCheckpoint();
      store.quietMoment();
      ASSERT_TRUE(worker.waitForCounts([&](const auto& c) { return c.completed > before.completed; },
                                       std::chrono::seconds(10)));
      store.quietMoment();
      ASSERT_TRUE(worker.waitForCounts([&](const auto& c) { return c.restarts > before.restarts; },
                                       std::chrono::seconds(10)));
    }
  }
  EXPECT_GT(store.backgroundCheckpoints(), 0);
  // Unfolded, every commit would stay in the log (at least a page each); with the worker's
  // checkpoints the log starts over after each pause and stays near one burst long.
  EXPECT_LT(largest, flushes / 4 * (4096 + 24u)) << largest;
  store.close();
  SqliteSettingsStore again;
  ASSERT_TRUE(again.open(dir.path()));
  EXPECT_EQ(again.getInt("counter49"), flushes - 1);
  EXPECT_EQ(again.getInt("counter0"), flushes - 50);
}

TEST(SettingsStore, ProcessWideInstanceHoldsValuesUntilOpened) {
  fw::SettingsStore* store = fw::SettingsStore::getInstance();
  ASSERT_EQ(store, fw::SettingsStore::getInstance());
  // The instance is shared by the whole process, so the key has a prefix of its own to keep clear
  // of other users of the store.
  store->setString("fw.test.early", "kept");
  fwtest::TempDir dir;
  ASSERT_TRUE(store->open(dir.path()));
  EXPECT_EQ(store->getString("fw.test.early"), "kept");
  // Closed while dir still exists, so the shared instance holds no file open in a folder that is
  // about to go.
  store->close();
  EXPECT_EQ(store->getString("fw.test.early"), "kept");  // still readable after close
}

}  // namespace

namespace {

// The first free-list page number, from the database header (big-endian at offset 32).
uint32_t firstFreePage(const std::string& path) {
  std::string header = fwtest::readFile(path).substr(0, 100);
  uint32_t page = 0;
  for (int i = 32; i < 36; ++i) page = (page << 8) | static_cast<unsigned char>(header[i]);
  return page;
}

TEST(SettingsStore, DamageOutsideTheTableIsFoundAtOpenAndEveryValueKept) {
  fwtest::TempDir dir;
  {
    SqliteSettingsStore store;
    ASSERT_TRUE(store.open(dir.path()));
    // Values of 200 characters spread the rows over many pages, so that deleting more than half of
    // them empties whole pages for the free list.
    for (int i = 0; i < 2000; ++i) store.setString("key" + std::to_string(i), std::string(200, 'v'));
    store.setInt("_gg", 777);
    ASSERT_TRUE(store.flush());
  }
  // Another program deletes rows, which leaves free pages; then one free-list page is damaged.
  rawExec(dbPath(dir), "DELETE FROM settings WHERE key LIKE 'key1%';");
  uint32_t freePage = firstFreePage(dbPath(dir));
  // Without a free page the offset below would be computed from page 0, so the test stops here.
  ASSERT_GT(freePage, 0u);
  {
    std::fstream f(dbPath(dir), std::ios::in | std::ios::out | std::ios::binary);
    // SQLite numbers pages from 1, so page n starts at (n - 1) * 4096.
    f.seekp(static_cast<std::streamoff>(freePage - 1) * 4096);
    std::string noise(4096, '\xff');
    f.write(noise.data(), static_cast<std::streamsize>(noise.size()));
  }
  SqliteSettingsStore store;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(store.open(dir.path()));
  std::string err = testing::internal::GetCapturedStderr();
  // The table itself still reads without error, so the damage has to be found by an integrity
  // check when the store is opened.
  EXPECT_NE(err.find("integrity"), std::string::npos) << err;
  EXPECT_EQ(damagedCopies(dir).size(), 1u);
  EXPECT_EQ(store.getInt("_gg"), 777);
  // The pattern 'key1%' removes 1 + 10 + 100 + 1000 = 1111 keys, which leaves 889, and _gg makes
  // 890.
  EXPECT_EQ(store.all().size(), 2000u - 1111u + 1u);  // key1, key10..19, key100..199, key1000..1999 deleted
  store.close();
  SqliteSettingsStore again;
  ASSERT_TRUE(again.open(dir.path()));
  EXPECT_EQ(again.getInt("_gg"), 777);
  // The rescued rows must have been written to the fresh file as well, not just held in memory by
  // the store that recovered them.
  EXPECT_EQ(again.all().size(), 2000u - 1111u + 1u);
}

}  // namespace
