// Which zip entry names may be unpacked: relative paths of plain components only, so an entry can
// never land outside the folder it is unpacked into.
#pragma once

#include <string>

namespace fw {

// Empty when name is acceptable, else the reason it is refused. name holds the raw bytes of the
// entry name (it may contain NUL); a trailing '/' marks a directory entry.
std::string zipEntryNameProblem(const std::string& name);

}  // namespace fw
