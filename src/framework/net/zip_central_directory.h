// Reads the raw entry names from a zip file's central directory. libzip hands names out as C
// strings, which hides a NUL byte inside a name; this reader sees the declared name lengths.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fw {

// The names in central-directory order (the order of libzip's indices), or nothing when the
// file has no plain (non-ZIP64) end record this reader understands.
std::optional<std::vector<std::string>> readCentralDirectoryNames(const std::string& path);

}  // namespace fw
