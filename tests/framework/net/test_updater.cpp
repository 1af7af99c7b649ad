// Asset updater against a local HTTPS server: a new version installs and reports success once;
// an unchanged version, network failures and every hostile or broken archive report one error
// and leave the installed files, the recorded version and everything outside the storage
// folder as they were.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "framework/net/asset_updater.h"
#include "framework/runtime/config.h"
#include "framework/store/settings_store.h"
#include "support/https_server_test.h"
#include "support/platform_test_support.h"

namespace {

namespace fs = std::filesystem;
using fw::AssetsUpdater;

// Records every delegate call and the thread it came on.
class RecordingDelegate : public fw::AssetsUpdaterDelegate {
 public:
  // Codes are kept in arrival order, so comparing the whole vector with a one-element one proves
  // both the code and that it came exactly once.
  void onError(int code) override {
    errors.push_back(code);
    check();
  }
  void onProgress(int percent) override {
    progress.push_back(percent);
    check();
  }
  void onSuccess() override {
    ++successes;
    check();
  }
  // Successes and errors both count as endings. A kBusy report is an error too, so a run that was
  // refused a second start reaches two endings.
  int endings() const { return successes + static_cast<int>(errors.size()); }

  std::vector<int> errors;
  std::vector<int> progress;
  int successes = 0;
  // Sticky: once a call has come on another thread it stays true, whatever comes later.
  bool offMainThread = false;

 private:
  // The |= keeps an earlier offence; a plain assignment would let the next call on the right
  // thread wipe it out.
  void check() { offMainThread |= std::this_thread::get_id() != mainThread_; }
  // Taken when the recorder is constructed, so a recorder must be created on the thread that pumps
  // the main-thread queue.
  std::thread::id mainThread_ = std::this_thread::get_id();
};

// Every regular file under root with its contents, by relative path.
std::map<std::string, std::string> snapshot(const std::string& root) {
  // A sorted map makes two snapshots comparable with ==, whatever order the directory iterator
  // returns the entries in.
  std::map<std::string, std::string> files;
  // A missing root gives the same empty map as an empty folder. Tests that care about the
  // difference must check for existence themselves.
  if (!fs::exists(root)) return files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    std::string rel = fs::relative(e.path(), root).string();
    // The link test must come first: is_directory() follows links, so a link to a folder would
    // otherwise be recorded as "<dir>". The iterator does not descend into linked folders by
    // default, so nothing behind a link enters the map.
    files[rel] = e.is_symlink() ? "<link>" : e.is_directory() ? "<dir>" : fwtest::readFile(e.path().string());
  }
  return files;
}

class UpdaterTest : public fwtest::HttpsServerTest {
 protected:
  void SetUp() override {
    HttpsServerTest::SetUp();
    // A fatal failure in the base SetUp() returns only from that function. Without this check the
    // setup would go on without a working server.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(fw::SettingsStore::getInstance()->open(data_.path()));
    // The trailing slash matters: tests append entry names directly to storage_, as in storage_ +
    // "quilt2.grd".
    storage_ = data_.path() + "/tmpdir/";
  }
  // Runs before the fixture's members are destroyed, so the store is closed while data_ still
  // exists.
  void TearDown() override { fw::SettingsStore::getInstance()->close(); }

  // A storage folder holding an earlier update, recorded as version v1.
  void installPreviousVersion() {
    // Two of these files are also in good.zip and get replaced by it; keep.txt is not and must
    // survive. The version goes only into the settings store here, not into a version file in the
    // storage folder.
    fwtest::writeFile(storage_ + "quilt2.grd", "GRD old catalogue");
    fwtest::writeFile(storage_ + "images/logo.txt", "logo v1");
    fwtest::writeFile(storage_ + "keep.txt", "not in any archive");
    fw::SettingsStore::getInstance()->setString(AssetsUpdater::kVersionKey, "v1");
    ASSERT_TRUE(fw::SettingsStore::getInstance()->flush());
  }

  // Runs one update to its end, then waits for its worker and drains what it posted after the
  // first ending, so a second ending would be heard.
  void runUpdate(AssetsUpdater& updater, RecordingDelegate& delegate) {
    updater.setDelegate(&delegate);
    updater.checkUpdate();
    EXPECT_TRUE(updater.isUpdating());
    ASSERT_TRUE(fwtest::pumpUntil([&] { return delegate.endings() > 0; }, 30));
    updater.waitForWorker();
    fw::MainThreadQueue::getInstance()->drain();
    EXPECT_FALSE(updater.isUpdating());
    EXPECT_FALSE(delegate.offMainThread);
  }

  // Both paths are relative to the test server. The 3 second connection timeout is a default that
  // tests may override afterwards; the trickle test relies on it for its time limit.
  std::unique_ptr<AssetsUpdater> makeUpdater(const std::string& archive, const std::string& versionPath) {
    auto updater =
        std::make_unique<AssetsUpdater>(server_->url(archive), server_->url(versionPath), storage_);
    updater->setConnectionTimeout(3);
    return updater;
  }

  // Working paths are siblings of the storage folder, named after it without its trailing slash:
  // ".../tmpdir/" gives ".../tmpdir.staging", ".../tmpdir.download" and the backup
  // ".../tmpdir.staging.previous". All three must be gone after a success as well as after a
  // failure.
  void expectNoLeftovers() {
    EXPECT_FALSE(fs::exists(data_.path() + "/tmpdir.staging"));
    EXPECT_FALSE(fs::exists(data_.path() + "/tmpdir.download"));
    EXPECT_FALSE(fs::exists(data_.path() + "/tmpdir.staging.previous"));
  }

  // Holds the settings store and the storage folder side by side, so one snapshot of it also
  // catches files written next to the storage.
  fwtest::TempDir data_;
  std::string storage_;
};

TEST_F(UpdaterTest, NewVersionInstallsRecordsAndSucceedsOnce) {
  installPreviousVersion();
  // The served text ends in a line break, while the version expected below is "v2": surrounding
  // whitespace is not part of a version.
  server_->putFile("version-v2.txt", "v2\n");
  auto updater = makeUpdater("/files/good.zip", "/files/version-v2.txt");
  RecordingDelegate delegate;
  runUpdate(*updater, delegate);

  EXPECT_EQ(delegate.successes, 1);
  EXPECT_TRUE(delegate.errors.empty()) << updater->getLastError();
  auto files = snapshot(storage_);
  // rfind() with start position 0 can match only at the very beginning, so a result of 0 means
  // "starts with".
  EXPECT_EQ(files["quilt2.grd"].rfind("GRD new catalogue", 0), 0u);
  EXPECT_EQ(files["images/logo.txt"], "logo v2");
  // A folder entry must be created even though the snapshot has no file to show for it.
  EXPECT_EQ(files["sounds"], "<dir>");
  EXPECT_EQ(files["keep.txt"], "not in any archive");  // files the archive does not hold stay
  EXPECT_EQ(updater->getInstalledVersion(), "v2");
  EXPECT_EQ(fw::SettingsStore::getInstance()->getString(AssetsUpdater::kVersionKey), "v2");
  // Progress must grow strictly, so a repeated percentage fails too. Starting at 1 also makes the
  // loop skip an empty or one-element list.
  for (size_t i = 1; i < delegate.progress.size(); ++i)
    EXPECT_GT(delegate.progress[i], delegate.progress[i - 1]);
  for (int p : delegate.progress) EXPECT_TRUE(p >= 0 && p <= 100) << p;
  expectNoLeftovers();

  // The record is in the store file, not only in memory.
  fw::SettingsStore::getInstance()->close();
  // Reopening reads the value back from disk, so a version that was set but not written out would
  // be missing here.
  ASSERT_TRUE(fw::SettingsStore::getInstance()->open(data_.path()));
  EXPECT_EQ(fw::SettingsStore::getInstance()->getString(AssetsUpdater::kVersionKey), "v2");
}

TEST_F(UpdaterTest, FirstUpdateCreatesTheStorageFolder) {
  // No earlier version is installed, so neither the storage folder nor a recorded version exists
  // when the run starts.
  server_->putFile("version-first.txt", "2024.1");
  auto updater = makeUpdater("/files/good2.zip", "/files/version-first.txt");
  RecordingDelegate delegate;
  runUpdate(*updater, delegate);
  EXPECT_EQ(delegate.successes, 1) << updater->getLastError();
  EXPECT_EQ(fwtest::readFile(storage_ + "quilt2.grd"), "GRD release three");
  EXPECT_EQ(updater->getInstalledVersion(), "2024.1");
}

TEST_F(UpdaterTest, SameVersionReportsNoNewVersionWithoutDownloading) {
  installPreviousVersion();
  // Whitespace on both sides and a CRLF: the text must be trimmed before it is compared with the
  // recorded "v1", or it would look like a new version.
  server_->putFile("version-v1.txt", "  v1\r\n");
  auto before = snapshot(storage_);
  // The query string gives this archive a URL of its own, so the request count checked below is
  // not mixed with plain requests for good.zip.
  auto updater = makeUpdater("/files/good.zip?same", "/files/version-v1.txt");
  RecordingDelegate delegate;
  runUpdate(*updater, delegate);
  EXPECT_EQ(delegate.errors, std::vector<int>{AssetsUpdater::kNoNewVersion});
  EXPECT_EQ(delegate.successes, 0);
  EXPECT_EQ(server_->requestCount("/files/good.zip?same"), 0);
  EXPECT_EQ(snapshot(storage_), before);
}

TEST_F(UpdaterTest, SecondRunAfterSuccessFindsNoNewVersion) {
  server_->putFile("version-again.txt", "again-1");
  auto updater = makeUpdater("/files/good2.zip", "/files/version-again.txt");
  // One updater object is run twice. Each run gets its own recorder, since the first one's success
  // would satisfy the wait of the second run at once.
  RecordingDelegate first, second;
  runUpdate(*updater, first);
  ASSERT_EQ(first.successes, 1) << updater->getLastError();
  runUpdate(*updater, second);
  EXPECT_EQ(second.errors, std::vector<int>{AssetsUpdater::kNoNewVersion});
  EXPECT_EQ(second.successes, 0);
}

// One archive name below /files/ and the single error code its run must end with.
struct BadArchive {
  const char* file;
  int code;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadArchive. Without it a failing case would print the raw bytes of the struct instead of the
// archive name.
void PrintTo(const BadArchive& archive, std::ostream* out) {
  *out << archive.file;
}

// Adds the parameter to the same fixture, so the cases reuse installPreviousVersion(), runUpdate()
// and expectNoLeftovers().
class BadArchiveTest : public UpdaterTest, public ::testing::WithParamInterface<BadArchive> {};

TEST_P(BadArchiveTest, ReportsOneErrorAndChangesNothing) {
  installPreviousVersion();
  server_->putFile("version-bad.txt", "v-bad");
  // Snapshots are taken after the old version is installed and the version text is served, so that
  // this preparation does not count as a change. The data snapshot covers the storage folder and
  // its siblings; the server root is watched as well, for names that climb out or are absolute.
  auto storageBefore = snapshot(storage_);
  auto dataBefore = snapshot(data_.path());
  auto rootBefore = snapshot(server_->root());
  auto updater = makeUpdater(std::string("/files/") + GetParam().file, "/files/version-bad.txt");
  RecordingDelegate delegate;
  runUpdate(*updater, delegate);

  EXPECT_EQ(delegate.errors, std::vector<int>{GetParam().code}) << updater->getLastError();
  EXPECT_EQ(delegate.successes, 0);
  EXPECT_FALSE(updater->getLastError().empty());
  EXPECT_EQ(snapshot(storage_), storageBefore);
  // Must be read before the store is closed below, because "v1" was recorded only there.
  EXPECT_EQ(updater->getInstalledVersion(), "v1");
  // Nothing appeared beside the storage folder, nor where the hostile names point.
  fw::SettingsStore::getInstance()->close();
  auto dataAfter = snapshot(data_.path());
  // The database file may differ between the snapshots, so it is dropped from both. The -wal and
  // -shm side files exist only while the database is open; they are dropped from the earlier
  // snapshot alone, so the later one, taken after close(), must not contain them.
  dataBefore.erase("settings.db");
  dataAfter.erase("settings.db");
  dataBefore.erase("settings.db-wal");
  dataBefore.erase("settings.db-shm");
  EXPECT_EQ(dataAfter, dataBefore);
  EXPECT_EQ(snapshot(server_->root()), rootBefore);
  EXPECT_FALSE(fs::exists(server_->root() + "/escaped-abs.txt"));
  expectNoLeftovers();
}

// Archives that arrive but are unacceptable end in kBadArchive. Only missing.zip expects kNetwork,
// because there the download itself fails.
INSTANTIATE_TEST_SUITE_P(Archives, BadArchiveTest,
                         ::testing::Values(BadArchive{"dotdot.zip", AssetsUpdater::kBadArchive},
                                           BadArchive{"absolute.zip", AssetsUpdater::kBadArchive},
                                           BadArchive{"symlink.zip", AssetsUpdater::kBadArchive},
                                           BadArchive{"truncated.zip", AssetsUpdater::kBadArchive},
                                           BadArchive{"backslash.zip", AssetsUpdater::kBadArchive},
                                           BadArchive{"drive.zip", AssetsUpdater::kBadArchive},
                                           BadArchive{"nul.zip", AssetsUpdater::kBadArchive},
                                           BadArchive{"dotpart.zip", AssetsUpdater::kBadArchive},
                                           BadArchive{"duplicate.zip", AssetsUpdater::kBadArchive},
                                           BadArchive{"clash.zip", AssetsUpdater::kBadArchive},
                                           BadArchive{"badcrc.zip", AssetsUpdater::kBadArchive},
                                           BadArchive{"liar.zip", AssetsUpdater::kBadArchive},
                                           BadArchive{"notzip.zip", AssetsUpdater::kBadArchive},
                                           BadArchive{"empty.zip", AssetsUpdater::kBadArchive},
                                           BadArchive{"missing.zip", AssetsUpdater::kNetwork}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the name
                           // is cut at its first dot: "dotdot.zip" becomes "dotdot". New archives
                           // need distinct names before the dot, since suffix names must be
                           // unique.
                           std::string name = info.param.file;
                           return name.substr(0, name.find('.'));
                         });

TEST_F(UpdaterTest, ArchiveOverTheCapsIsRefused) {
  installPreviousVersion();
  server_->putFile("version-caps.txt", "v-caps");
  auto before = snapshot(storage_);
  // Each row makes one cap too small and leaves the others ample, so the refusal can come only
  // from that cap. The names test unpacks good.zip to 3600 + 7 = 3607 bytes: its large entry
  // breaks the 1000 byte entry cap, and the sum breaks the total of 2000 although each entry fits
  // in 1 MiB. With only two files in it, the cap of two entries is exceeded because folder entries
  // count as well.
  struct Case {
    std::uint64_t maxArchive;
    fw::ZipLimits limits;
  } cases[] = {
      {100, {}},                             // the download itself
      {64u << 20, {10000, 1000, 1u << 20}},  // one entry's size
      {64u << 20, {10000, 1u << 20, 2000}},  // the unpacked total
      {64u << 20, {2, 1u << 20, 1u << 20}},  // the number of entries
  };
  for (const auto& c : cases) {
    // A new updater per row keeps the caps of one row out of the next. The storage snapshot is
    // taken once before the loop, so damage by one row is also seen by the rows after it.
    auto updater = makeUpdater("/files/good.zip", "/files/version-caps.txt");
    updater->setMaxArchiveBytes(c.maxArchive);
    updater->setZipLimits(c.limits);
    RecordingDelegate delegate;
    runUpdate(*updater, delegate);
    EXPECT_EQ(delegate.errors, std::vector<int>{AssetsUpdater::kBadArchive}) << updater->getLastError();
    EXPECT_EQ(snapshot(storage_), before);
    expectNoLeftovers();
  }
}

TEST_F(UpdaterTest, NetworkFailuresReportOneNetworkError) {
  installPreviousVersion();
  server_->putFile("version-net.txt", "v-net");
  // Only whitespace: after trimming no version is left, which counts as a failed version request.
  server_->putFile("version-empty.txt", " \n");
  // The explicit length keeps the NUL and the byte after it; built from the literal alone, the
  // string would end after "v" and be a valid version.
  server_->putFile("version-binary.txt", std::string("v\0\x01", 3));
  std::string closed = "https://127.0.0.1:" + std::to_string(fwtest::closedPort());
  // The first six rows pair a good archive with a version request that fails or returns no usable
  // text. The last two serve a good version and fail at the archive, so both requests of a run are
  // covered.
  struct Case {
    std::string archiveUrl, versionUrl;
  } cases[] = {
      {server_->url("/files/good.zip"), server_->url("/status/404")},
      {server_->url("/files/good.zip"), server_->url("/status/500")},
      {server_->url("/files/good.zip"), closed + "/version.php"},
      {server_->url("/files/good.zip"), server_->url("/files/version-empty.txt")},
      {server_->url("/files/good.zip"), server_->url("/files/version-binary.txt")},
      {server_->url("/files/good.zip"), server_->url("/big?bytes=100000")},  // not a version text
      {server_->url("/status/503"), server_->url("/files/version-net.txt")},
      {closed + "/quilt2.zip", server_->url("/files/version-net.txt")},
  };
  auto before = snapshot(storage_);
  for (const auto& c : cases) {
    AssetsUpdater updater(c.archiveUrl, c.versionUrl, storage_);
    updater.setConnectionTimeout(3);
    RecordingDelegate delegate;
    runUpdate(updater, delegate);
    EXPECT_EQ(delegate.errors, std::vector<int>{AssetsUpdater::kNetwork})
        << c.versionUrl << " " << c.archiveUrl;
    EXPECT_EQ(delegate.successes, 0);
    EXPECT_EQ(snapshot(storage_), before);
    EXPECT_EQ(updater.getInstalledVersion(), "v1");
  }
}

TEST_F(UpdaterTest, CertificateFromAnotherCaIsANetworkError) {
  // Replaced before the updater is made. The version text and the archive are both served, so only
  // the certificate can make this run fail.
  fw::Config::getInstance()->set("http.ca_file", server_->otherCaFile());
  server_->putFile("version-ca.txt", "v-ca");
  auto updater = makeUpdater("/files/good.zip", "/files/version-ca.txt");
  RecordingDelegate delegate;
  runUpdate(*updater, delegate);
  EXPECT_EQ(delegate.errors, std::vector<int>{AssetsUpdater::kNetwork});
  // Nothing was installed beforehand, so the mere presence of the file would mean that the archive
  // had been accepted.
  EXPECT_FALSE(fs::exists(storage_ + "quilt2.grd"));
}

TEST_F(UpdaterTest, SilentServerFailsAfterTheConnectionTimeout) {
  fwtest::SilentListener silent;
  std::string base = "https://127.0.0.1:" + std::to_string(silent.port());
  AssetsUpdater updater(base + "/quilt2.zip", base + "/version.php", storage_);
  updater.setConnectionTimeout(1);
  RecordingDelegate delegate;
  // The steady clock cannot jump when the system time is changed. The measured time includes the
  // 0.3 seconds runUpdate() goes on pumping after the ending, which the slack of the upper bound
  // covers.
  auto start = std::chrono::steady_clock::now();
  runUpdate(updater, delegate);
  double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(delegate.errors, std::vector<int>{AssetsUpdater::kNetwork});
  // The lower bound tells a real timeout from a connection that failed at once; with a timeout of
  // 1 second, 0.9 allows for timer rounding.
  EXPECT_GE(elapsed, 0.9);
  EXPECT_LT(elapsed, 1.0 + 3.0);
}

TEST_F(UpdaterTest, StalledDownloadFailsAfterTheConnectionTimeout) {
  installPreviousVersion();
  server_->putFile("version-stall.txt", "v-stall");
  auto before = snapshot(storage_);
  // The version request succeeds, so the run gets as far as the archive before it stalls. This
  // also checks that a partly received download is removed.
  auto updater = makeUpdater("/stall", "/files/version-stall.txt");
  updater->setConnectionTimeout(1);
  RecordingDelegate delegate;
  runUpdate(*updater, delegate);
  EXPECT_EQ(delegate.errors, std::vector<int>{AssetsUpdater::kNetwork});
  EXPECT_EQ(snapshot(storage_), before);
  expectNoLeftovers();
}

TEST_F(UpdaterTest, CheckWhileRunningGetsBusyAndTheRunStillEndsOnce) {
  server_->putFile("version-busy.txt", "v-busy");
  auto updater = makeUpdater("/files/good2.zip", "/files/version-busy.txt");
  RecordingDelegate delegate;
  updater->setDelegate(&delegate);
  updater->checkUpdate();
  updater->checkUpdate();
  ASSERT_TRUE(fwtest::pumpUntil([&] { return delegate.endings() >= 2; }));
  updater->waitForWorker();
  fw::MainThreadQueue::getInstance()->drain();
  EXPECT_EQ(delegate.errors, std::vector<int>{AssetsUpdater::kBusy});
  EXPECT_EQ(delegate.successes, 1) << updater->getLastError();
}

TEST_F(UpdaterTest, DestroyedUpdaterCallsNoDelegate) {
  auto updater = std::make_unique<AssetsUpdater>(server_->url("/files/good.zip"),
                                                 server_->url("/slow?delay=2"), storage_);
  RecordingDelegate delegate;
  updater->setDelegate(&delegate);
  updater->checkUpdate();
  // The run is inside its version request (the server answers it after two seconds).
  ASSERT_TRUE(fwtest::pumpUntil([&] { return server_->requestCount("/slow?delay=2") == 1; }));
  updater.reset();  // waits for the worker: whatever it posted is in the queue
  fw::MainThreadQueue::getInstance()->drain();
  EXPECT_EQ(delegate.endings(), 0);
  EXPECT_TRUE(delegate.progress.empty());
}

TEST_F(UpdaterTest, LeftoversOfAKilledRunAreCleanedUp) {
  // Both working paths are already occupied when the run starts. The staged file has the name of a
  // file in the new archive, so the content check below shows that "half" was neither kept nor
  // installed.
  fwtest::writeFile(data_.path() + "/tmpdir.staging/quilt2.grd", "half");
  fwtest::writeFile(data_.path() + "/tmpdir.download", "partial archive");
  server_->putFile("version-left.txt", "v-left");
  auto updater = makeUpdater("/files/good2.zip", "/files/version-left.txt");
  RecordingDelegate delegate;
  runUpdate(*updater, delegate);
  EXPECT_EQ(delegate.successes, 1) << updater->getLastError();
  EXPECT_EQ(fwtest::readFile(storage_ + "quilt2.grd"), "GRD release three");
  expectNoLeftovers();
}

TEST_F(UpdaterTest, LinkInTheStorageFolderIsNotFollowed) {
  // A folder replaced by a link to elsewhere must not let an update write there.
  fwtest::TempDir outside;
  fs::create_directories(storage_);
  // good.zip contains images/logo.txt, so installing it would have to write through this link.
  fs::create_symlink(outside.path(), storage_ + "images");
  server_->putFile("version-link.txt", "v-link");
  auto updater = makeUpdater("/files/good.zip", "/files/version-link.txt");
  RecordingDelegate delegate;
  runUpdate(*updater, delegate);
  EXPECT_EQ(delegate.errors, std::vector<int>{AssetsUpdater::kStorage});
  EXPECT_TRUE(snapshot(outside.path()).empty());
  // The refusal covers the whole update: quilt2.grd does not lie under the link, yet it must not
  // be installed either.
  EXPECT_FALSE(fs::exists(storage_ + "quilt2.grd"));
  expectNoLeftovers();
}

}  // namespace

namespace {

// An archive trickled at one byte a second is given up after the stall time (the connection
// timeout), not held for the download's total timeout.
TEST_F(UpdaterTest, ATrickledArchiveEndsAfterTheStallTime) {
  installPreviousVersion();
  server_->putFile("version-trickle.txt", "v-trickle");
  // The timeout stays at the 3 seconds set by makeUpdater(). Data keeps arriving here, unlike in
  // the stalled download, so a timer restarted by every byte would never expire.
  auto updater = makeUpdater("/trickle", "/files/version-trickle.txt");
  RecordingDelegate delegate;
  auto start = std::chrono::steady_clock::now();
  runUpdate(*updater, delegate);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(delegate.errors, std::vector<int>{AssetsUpdater::kNetwork}) << updater->getLastError();
  EXPECT_LT(seconds, 3 + 5.0);  // the stall time (3 s) and some slack, far from 60 s
  EXPECT_EQ(updater->getInstalledVersion(), "v1");
}

}  // namespace

namespace {

// The packaged assets the storage overlays hold quilt2.grd as a file: an archive putting a
// folder there is refused, and the next good archive installs as usual.
TEST_F(UpdaterTest, AFolderWhereThePackagedAssetsHaveAFileIsRefusedAndAGoodArchiveFollows) {
  fwtest::TempDir packaged;
  fwtest::writeFile(packaged.file("quilt2.grd"), "GRD packaged");
  fwtest::writeFile(packaged.file("images/logo.txt"), "logo packaged");
  server_->putFile("version-folder.txt", "v-folder");
  auto updater = makeUpdater("/files/folder_grd.zip", "/files/version-folder.txt");
  // Tells the updater which folder the storage is laid over; the kinds of the archive's entries
  // are checked against the files in it.
  updater->setShadowedFolder(packaged.path());
  RecordingDelegate refused;
  runUpdate(*updater, refused);
  EXPECT_EQ(refused.errors, std::vector<int>{AssetsUpdater::kBadArchive}) << updater->getLastError();
  // The storage had no quilt2.grd before, and exists() is also true for a folder, so this rules
  // out either kind.
  EXPECT_FALSE(fs::exists(storage_ + "quilt2.grd"));

  server_->putFile("version-good.txt", "v-good");
  // The same packaged folder is set again, so the second run shows that a file over a file of the
  // same name passes the check that refused the folder.
  auto good = makeUpdater("/files/good2.zip", "/files/version-good.txt");
  good->setShadowedFolder(packaged.path());
  RecordingDelegate delegate;
  runUpdate(*good, delegate);
  EXPECT_EQ(delegate.successes, 1) << good->getLastError();
  EXPECT_EQ(fwtest::readFile(storage_ + "quilt2.grd"), "GRD release three");
}

// An earlier install left a folder where the new archive has a file (and a file where it has a
// folder): the storage is the updater's own, so the newer archive replaces them.
TEST_F(UpdaterTest, WhatAnEarlierInstallLeftOfTheOtherKindIsReplaced) {
  // Writing inner.txt makes quilt2.grd a folder, while "images" becomes a plain file. Both are the
  // opposite of what good.zip holds, and no packaged folder is set, so only the storage itself is
  // in conflict.
  fwtest::writeFile(storage_ + "quilt2.grd/inner.txt", "left by a bad install");
  fwtest::writeFile(storage_ + "images", "a file where a folder belongs");
  server_->putFile("version-v2.txt", "v2");
  auto updater = makeUpdater("/files/good.zip", "/files/version-v2.txt");
  RecordingDelegate delegate;
  runUpdate(*updater, delegate);
  EXPECT_EQ(delegate.successes, 1) << updater->getLastError();
  EXPECT_EQ(fwtest::readFile(storage_ + "quilt2.grd").rfind("GRD new catalogue", 0), 0u);
  EXPECT_EQ(fwtest::readFile(storage_ + "images/logo.txt"), "logo v2");
  expectNoLeftovers();
}

// The version is recorded by the install itself: a process that ends before the main thread
// hears of the success (the store key never written) still knows what it installed.
TEST_F(UpdaterTest, TheVersionIsRecordedWithTheInstalledFiles) {
  server_->putFile("version-v2.txt", "v2");
  {
    auto updater = makeUpdater("/files/good.zip", "/files/version-v2.txt");
    updater->checkUpdate();
    // Wait for the worker without draining the main-thread queue: the success stays unheard.
    updater->waitForWorker();
    ASSERT_TRUE(fs::exists(storage_ + AssetsUpdater::kVersionFileName));
  }  // its success waits, unheard, in the main-thread queue
  EXPECT_EQ(fw::SettingsStore::getInstance()->getString(AssetsUpdater::kVersionKey), "");
  auto again = makeUpdater("/files/good.zip", "/files/version-v2.txt");
  EXPECT_EQ(again->getInstalledVersion(), "v2");
  RecordingDelegate delegate;
  runUpdate(*again, delegate);
  EXPECT_EQ(delegate.errors, std::vector<int>{AssetsUpdater::kNoNewVersion});  // not installed again
}

}  // namespace

namespace {

// A check that refuses an archive's "quilt2.grd" starting with `refused` (the check runs on the
// worker thread, so the prefix is set only while no update runs).
AssetsUpdater::ArchiveCheck refusing(const std::string* refused) {
  return [refused](const std::string& folder, std::string& reason) {
    if (fwtest::readFile(folder + "/quilt2.grd").rfind(*refused, 0) != 0) return true;
    reason = "refused by the test";
    return false;
  };
}

// An archive the check refuses leaves the earlier update and its version; once the server's
// archive passes, the same version installs.
TEST_F(UpdaterTest, AnArchiveTheCheckRefusesKeepsTheEarlierUpdateUntilTheServerMendsIt) {
  installPreviousVersion();
  server_->putFile("version-v2.txt", "v2");
  auto before = snapshot(storage_);
  std::string refused = "GRD new catalogue";
  auto updater = makeUpdater("/files/good.zip", "/files/version-v2.txt");
  updater->setArchiveCheck(refusing(&refused));
  RecordingDelegate bad;
  runUpdate(*updater, bad);
  EXPECT_EQ(bad.errors, std::vector<int>{AssetsUpdater::kBadArchive});
  EXPECT_NE(updater->getLastError().find("refused by the test"), std::string::npos)
      << updater->getLastError();
  EXPECT_EQ(snapshot(storage_), before);
  EXPECT_EQ(updater->getInstalledVersion(), "v1");
  EXPECT_EQ(fw::SettingsStore::getInstance()->getString(AssetsUpdater::kVersionKey), "v1");
  expectNoLeftovers();

  refused = "nothing starts like this";  // the server mended its archive under the same version
  RecordingDelegate mended;
  runUpdate(*updater, mended);
  EXPECT_EQ(mended.successes, 1) << updater->getLastError();
  EXPECT_EQ(fwtest::readFile(storage_ + "quilt2.grd").rfind("GRD new catalogue", 0), 0u);
  EXPECT_EQ(updater->getInstalledVersion(), "v2");
}

// Installed files that fail the check (put there before it refused such archives) do not count as
// installed: the server's version is fetched even when it is the recorded one.
TEST_F(UpdaterTest, InstalledFilesThatFailTheCheckAreReplacedEvenByTheSameVersion) {
  installPreviousVersion();
  server_->putFile("version-v1.txt", "v1");
  const std::string refused = "GRD old catalogue";
  auto updater = makeUpdater("/files/good.zip", "/files/version-v1.txt");
  updater->setArchiveCheck(refusing(&refused));
  RecordingDelegate delegate;
  runUpdate(*updater, delegate);
  EXPECT_EQ(delegate.successes, 1) << updater->getLastError();
  EXPECT_EQ(fwtest::readFile(storage_ + "quilt2.grd").rfind("GRD new catalogue", 0), 0u);
  EXPECT_EQ(updater->getInstalledVersion(), "v1");
}

}  // namespace
