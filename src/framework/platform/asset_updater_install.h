// Moving an unpacked update from its staging folder into the storage folder, file by file with
// rename() (each file is replaced whole, never half-written).
#pragma once

#include <string>

namespace fw {

// Moves every file of staging to the same relative place under storage, creating folders.
// Refuses (before moving anything) when a destination folder is a link or a destination clashes
// with a folder/file of the other kind. False with a reason on failure.
bool installStagedTree(const std::string& staging, const std::string& storage, std::string& error);

}  // namespace fw
