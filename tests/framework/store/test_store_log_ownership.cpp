// A write-ahead log beside the store file is taken in only when it is the store's own: a log of
// another store, of another database or of an older copy of this one is set aside with the file
// as a damaged pair, the values the file itself holds stay readable, and the player is told.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>

#include "framework/store/settings_store_sqlite.h"
#include "support/platform_test_support.h"

namespace {

namespace fs = std::filesystem;
using fw::SqliteSettingsStore;
using SetAside = fw::SettingsStore::SetAside;

std::string storeFile(const fwtest::TempDir& dir) {
  return dir.file(SqliteSettingsStore::kFileName);
}

// The player's store: 5000 gold and 49 keys, folded into the file and closed (no log left).
void writePlayerStore(const fwtest::TempDir& dir) {
  SqliteSettingsStore store;
  ASSERT_TRUE(store.open(dir.path()));
  store.setInt("_gg", 5000);
  store.setInt("_set_item0", 49);
  ASSERT_TRUE(store.flush());
  store.close();
  ASSERT_FALSE(fs::exists(storeFile(dir) + "-wal"));
}

// The log a store at `dir` holds right after its last flush, as a killed process leaves it.
std::string logOfOpenStore(const fwtest::TempDir& dir,
                           const std::function<void(SqliteSettingsStore&)>& write) {
  SqliteSettingsStore store;
  EXPECT_TRUE(store.open(dir.path()));
  write(store);
  EXPECT_TRUE(store.flush());
  return fwtest::readFile(storeFile(dir) + "-wal");
}

// Another store's log: the same layout, other values.
std::string logOfAnotherStore() {
  fwtest::TempDir other;
  return logOfOpenStore(other, [](SqliteSettingsStore& s) {
    s.setInt("_gg", 10);
    s.setInt("_set_item0", 1);
  });
}

// The log of a database of another layout, left by a connection that never folded it in.
std::string logOfAnotherDatabase() {
  fwtest::TempDir other;
  const std::string path = other.file("other.db");
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  const char* sql =
      "PRAGMA journal_mode=WAL; CREATE TABLE scores(player TEXT, points INTEGER);"
      "INSERT INTO scores VALUES('someone else', 99);";
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  std::string log = fwtest::readFile(path + "-wal");
  sqlite3_close(db);
  return log;
}

struct ForeignLogCase {
  const char* name;
  std::function<std::string(const fwtest::TempDir& playerDir)> log;
};

class ForeignLog : public testing::TestWithParam<ForeignLogCase> {};

TEST_P(ForeignLog, IsSetAsideWithTheFileAndTheFilesValuesAreKept) {
  fwtest::TempDir dir;
  const std::string log = GetParam().log(dir);
  ASSERT_FALSE(log.empty());
  writePlayerStore(dir);
  const std::string file = fwtest::readFile(storeFile(dir));
  fwtest::writeFile(storeFile(dir) + "-wal", log);

  SqliteSettingsStore store;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(store.open(dir.path()));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("not its own"), std::string::npos) << err;
  EXPECT_EQ(store.getInt("_gg"), 5000);
  EXPECT_EQ(store.getInt("_set_item0"), 49);
  EXPECT_EQ(store.all().count("player"), 0u);
  EXPECT_EQ(store.takeSetAside(), SetAside::ForeignLog);
  EXPECT_EQ(store.takeSetAside(), SetAside::Nothing) << "told once";
  // The pair is kept as it was, for inspection.
  EXPECT_EQ(fwtest::readFile(dir.file("settings.db.damaged-1")), file);
  EXPECT_EQ(fwtest::readFile(dir.file("settings.db.damaged-1-wal")), log);
  EXPECT_TRUE(store.canSave());
  store.close();

  SqliteSettingsStore again;
  ASSERT_TRUE(again.open(dir.path()));
  EXPECT_EQ(again.getInt("_gg"), 5000);
  EXPECT_EQ(again.getInt("_set_item0"), 49);
  EXPECT_EQ(again.takeSetAside(), SetAside::Nothing);
}

INSTANTIATE_TEST_SUITE_P(
    SettingsStore, ForeignLog,
    testing::Values(
        ForeignLogCase{"AnotherStoresLog", [](const fwtest::TempDir&) { return logOfAnotherStore(); }},
        ForeignLogCase{"AnotherDatabasesLog", [](const fwtest::TempDir&) { return logOfAnotherDatabase(); }},
        // The player's own store, earlier: its log would roll the newer file back.
        ForeignLogCase{"AnOlderCopysLog",
                       [](const fwtest::TempDir& dir) {
                         return logOfOpenStore(dir, [](SqliteSettingsStore& s) {
                           s.setInt("_gg", 300);
                           s.setInt("_set_item0", 2);
                         });
                       }}),
    [](const testing::TestParamInfo<ForeignLogCase>& info) { return std::string(info.param.name); });

// The store's own log, left by a process killed after its flush, is taken in whole.
TEST(SettingsStoreLog, TheStoresOwnLogIsTakenIn) {
  fwtest::TempDir dir;
  writePlayerStore(dir);
  fwtest::TempDir copy;
  {
    SqliteSettingsStore store;
    ASSERT_TRUE(store.open(dir.path()));
    store.setInt("_gg", 5100);
    ASSERT_TRUE(store.flush());
    // A killed process: the file and its log as they are on disk now.
    fs::copy_file(storeFile(dir), storeFile(copy));
    fs::copy_file(storeFile(dir) + "-wal", storeFile(copy) + "-wal");
  }
  SqliteSettingsStore store;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(store.open(copy.path()));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(store.getInt("_gg"), 5100);
  EXPECT_EQ(store.getInt("_set_item0"), 49);
  EXPECT_EQ(store.takeSetAside(), SetAside::Nothing);
}

// A damaged file is set aside too, and told once.
TEST(SettingsStoreLog, ADamagedFileIsToldOnce) {
  fwtest::TempDir dir;
  fwtest::writeFile(storeFile(dir), std::string(3000, 'x'));
  SqliteSettingsStore store;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(store.open(dir.path()));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(store.takeSetAside(), SetAside::DamagedFile);
  EXPECT_EQ(store.takeSetAside(), SetAside::Nothing);
}

}  // namespace
