// Moving an unpacked update from its staging folder into the storage folder, file by file with
// rename() (each file is replaced whole, never half-written).
#pragma once

#include <functional>
#include <string>

namespace fw {

// Moves every file of staging to the same relative place under storage, creating folders.
// Refuses (before moving anything) when a destination folder is a link or a destination clashes
// with a folder/file of the other kind. The moves themselves go through folder descriptors opened
// without following links, so a folder swapped for a link after the checks stops the install
// instead of leading it outside storage. When a move fails, the moves before it are undone, so
// storage holds its previous files again. False with a reason on failure.
// afterChecks runs between the checks and the first move (tests swap folders there).
bool installStagedTree(const std::string& staging, const std::string& storage, std::string& error,
                       const std::function<void()>& afterChecks = {});

// The folder beside staging that holds the replaced files during an install (a run killed in
// the middle leaves it behind).
std::string installBackupPath(const std::string& staging);

}  // namespace fw
