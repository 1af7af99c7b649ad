// Moving an unpacked update from its staging folder into the storage folder, file by file with
// rename() (each file is replaced whole, never half-written).
#pragma once

#include <functional>
#include <string>

namespace fw {

// Moves every file of staging to the same relative place under storage, creating folders.
// Refuses (before moving anything) when a destination folder is a link. A file or folder of the
// other kind in a destination's place (left by an earlier install) is replaced like a file, so
// a later good archive always installs over an earlier one. The moves themselves go through folder
// descriptors opened without following links, so a folder swapped for a link after the checks stops the
// install instead of leading it outside storage. When a move fails, the moves before it are undone, so
// storage holds its previous files again. False with a reason on failure.
// afterChecks runs between the checks and the first move (tests swap folders there).
bool installStagedTree(const std::string& staging, const std::string& storage, std::string& error,
                       const std::function<void()>& afterChecks = {});

// False with a reason when an entry of staging would put a folder where shadowed (the folder
// the storage overlays, e.g. the packaged assets) has a file, or a file where it has a folder:
// such an archive would hide a packaged file behind something the game cannot read.
bool checkShadowedKinds(const std::string& staging, const std::string& shadowed, std::string& error);

// The folder beside staging that holds the replaced files during an install (a run killed in
// the middle leaves it behind).
std::string installBackupPath(const std::string& staging);

}  // namespace fw
