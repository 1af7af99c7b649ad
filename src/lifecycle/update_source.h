// Where the data update comes from and goes to: the update server's two addresses from the
// configuration, the storage folder in the writable path, and the one asset updater of the process.
#pragma once

#include <string>

#include "framework/net/asset_updater.h"

namespace lifecycle {

// Configuration keys of the update server.
inline constexpr const char* kUpdateBaseUrlKey = "update.base_url";
inline constexpr const char* kUpdateVersionPathKey = "update.version_path";
inline constexpr const char* kUpdateArchivePathKey = "update.archive_path";
inline constexpr const char* kDefaultVersionPath = "/quiltopia/version.php";
inline constexpr const char* kDefaultArchivePath = "/quiltopia/quilt2.zip";
inline constexpr const char* kStorageFolderName = "tmpdir";

// The configured base address followed by the version (archive) path.
std::string updateVersionUrl();
std::string updateArchiveUrl();
// The writable path followed by "tmpdir".
std::string updateStorageDir();

// The updater's archive check: the folder's "quilt2.grd", when it holds one, must load whole with
// the game's own catalogue loader (into a catalogue of its own, so any thread may call it).
bool catalogueInFolderLoads(const std::string& folder, std::string& reason);

// The process-wide updater: made on the first call with these addresses and folder (and the
// catalogue check above), then returned as it is (later arguments are not looked at). Lives until
// releaseAssetsUpdater().
fw::AssetsUpdater* sharedAssetsUpdater(const std::string& archiveUrl, const std::string& versionUrl,
                                       const std::string& storageDir);
// The updater once made, else none.
fw::AssetsUpdater* existingAssetsUpdater();
// Cancels the updater's run, if any, joins its worker and destroys it. Called on the way out of
// the program, so no worker is inside curl while exit runs the library destructors.
void releaseAssetsUpdater();

}  // namespace lifecycle
