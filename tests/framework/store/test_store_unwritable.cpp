// A store that can be read but not written (a read-only folder, a log that is a folder) shows
// what it holds and keeps the run's changes in memory; damaged copies moved aside stay few;
// the line for a failed write names SQLite's reason.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/store/settings_store_sqlite.h"
#include "support/platform_test_support.h"

namespace {

namespace fs = std::filesystem;
using fw::SqliteSettingsStore;

void writeStore(const std::string& dir, int gold) {
  SqliteSettingsStore store;
  ASSERT_TRUE(store.open(dir));
  store.setInt("_gg", gold);
  store.setString("_set_item0", "time");
  store.close();
}

// Opens the store in dir, which cannot be written, and checks what a player would see. Returns
// what went wrong, empty when all held.
std::string checkUnwritableOpen(const std::string& dir) {
  SqliteSettingsStore store;
  testing::internal::CaptureStderr();
  bool opened = store.open(dir);
  store.setInt("_gg", 300);
  bool flushed = store.flush();
  std::string err = testing::internal::GetCapturedStderr();
  std::string problems;
  if (opened) problems += "open() claimed a writable store; ";
  if (store.canSave()) problems += "canSave() is true; ";
  if (flushed) problems += "flush() claimed success; ";
  if (store.getInt("_gg") != 300) problems += "the change was lost; ";
  if (store.getString("_set_item0") != "time") problems += "the stored item is not shown; ";
  if (std::count(err.begin(), err.end(), '\n') != 1 || err.find("cannot be saved") == std::string::npos)
    problems += "stderr: " + err;
  return problems;
}

TEST(SettingsStoreUnwritable, ALogThatIsAFolderShowsTheStoreAndKeepsChangesInMemory) {
  fwtest::TempDir dir;
  writeStore(dir.path(), 250);
  fs::create_directory(dir.file("settings.db-wal"));
  {
    SqliteSettingsStore store;
    testing::internal::CaptureStderr();
    store.open(dir.path());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(store.getInt("_gg"), 250);
  }
  EXPECT_EQ(checkUnwritableOpen(dir.path()), "");
  EXPECT_TRUE(fs::is_regular_file(dir.file("settings.db")));  // nothing moved aside
  fs::remove(dir.file("settings.db-wal"));
  SqliteSettingsStore again;
  ASSERT_TRUE(again.open(dir.path()));
  EXPECT_EQ(again.getInt("_gg"), 250);  // the file was never written
}

TEST(SettingsStoreUnwritable, AReadOnlyFolderShowsTheStoreAndKeepsChangesInMemory) {
  fwtest::TempDir dir;
  writeStore(dir.path(), 250);
  if (geteuid() != 0) {
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    std::string problems = checkUnwritableOpen(dir.path());
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(problems, "");
    return;
  }
  // Permission bits do not bind root: a child that drops to an unprivileged user opens it.
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
    std::string problems = checkUnwritableOpen(dir.path());
    if (!problems.empty()) std::fprintf(stdout, "%s\n", problems.c_str());
    _exit(problems.empty() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the checks failed (printed above), 3: cannot drop privileges";
}

// The copy a read-only store is read through lives in a folder of an unpredictable name that
// this user alone may enter: a link planted at a name guessed from the process id is left alone
// and nothing is written where it points.
TEST(SettingsStoreUnwritable, TheReadingCopyIsPrivateAndNotAtAGuessableName) {
  fwtest::TempDir dir, temp, victim;
  writeStore(dir.path(), 250);
  fs::create_directory(dir.file("settings.db-wal"));  // the store can be read but not written
  const std::string guessed = temp.file("quiltopia-store-read-" + std::to_string(getpid()));
  fs::create_directory_symlink(victim.path(), guessed);
  const char* savedTemp = std::getenv("TMPDIR");
  const std::string saved = savedTemp ? savedTemp : "";
  setenv("TMPDIR", temp.path().c_str(), 1);
  SqliteSettingsStore store;
  testing::internal::CaptureStderr();
  store.open(dir.path());
  testing::internal::GetCapturedStderr();
  if (savedTemp)
    setenv("TMPDIR", saved.c_str(), 1);
  else
    unsetenv("TMPDIR");
  EXPECT_EQ(store.getInt("_gg"), 250);
  EXPECT_TRUE(fs::is_symlink(guessed)) << "the planted link was removed";
  EXPECT_TRUE(fs::is_empty(victim.path())) << "the copy went where the planted link points";
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(temp.path())) left.push_back(e.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{fs::path(guessed).filename().string()})
      << "the copy was left behind";
}

TEST(SettingsStoreUnwritable, OnlyTheNewestDamagedCopiesAreKept) {
  fwtest::TempDir dir;
  for (int round = 0; round < 6; ++round) {
    fwtest::writeFile(dir.file("settings.db"), "not a store, round " + std::to_string(round));
    SqliteSettingsStore store;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(store.open(dir.path()));
    testing::internal::GetCapturedStderr();
    store.close();
  }
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir.path())) {
    std::string name = e.path().filename().string();
    if (name.find(".damaged-") != std::string::npos && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos)
      names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"settings.db.damaged-4", "settings.db.damaged-5",
                                             "settings.db.damaged-6"}));
  EXPECT_EQ(fwtest::readFile(dir.file("settings.db.damaged-6")), "not a store, round 5");
}

TEST(SettingsStoreUnwritable, ACopyNumberedPastTheOldLimitStillMovesTheDamageAside) {
  fwtest::TempDir dir;
  fwtest::writeFile(dir.file("settings.db.damaged-9999"), "old");
  fwtest::writeFile(dir.file("settings.db"), "not a store");
  SqliteSettingsStore store;
  testing::internal::CaptureStderr();
  EXPECT_TRUE(store.open(dir.path()));
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(store.canSave());
  EXPECT_TRUE(fs::exists(dir.file("settings.db.damaged-10000")));
}

}  // namespace

namespace {

// Changes made under a held flush reach the file together, by the last release.
TEST(SettingsStoreFlushBatch, HeldFlushesWriteNothingUntilTheLastRelease) {
  fwtest::TempDir dir;
  SqliteSettingsStore store;
  ASSERT_TRUE(store.open(dir.path()));
  store.holdFlushes();
  store.setInt("_gg", 100);
  EXPECT_TRUE(store.flush());
  store.holdFlushes();  // an inner action inside the outer one
  store.setBool("_set_giveDefault", true);
  EXPECT_TRUE(store.releaseFlushes());
  EXPECT_EQ(store.writeCount(), 0);
  EXPECT_EQ(store.dirtyCount(), 2u);
  EXPECT_TRUE(store.releaseFlushes());
  EXPECT_EQ(store.writeCount(), 2);
  EXPECT_EQ(store.dirtyCount(), 0u);
}

}  // namespace
