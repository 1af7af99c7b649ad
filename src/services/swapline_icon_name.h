// The file-name rule for partner icons. The icon name comes from the service's list and becomes
// both a file in the icon folder and the last part of the icon's address, so it is cut down to
// one plain file name before it touches the disk or the network. Plain C++, testable alone.
#pragma once

#include <string>
#include <string_view>

namespace swapline {

// The longest icon file name kept (bytes).
inline constexpr std::size_t kIconNameWidth = 63;

// The last part of `raw` after any '/' or '\' when that part is a plain file name: 1 to 63
// bytes of letters, digits, '.', '_' and '-', not starting with '.' and holding no "..".
// Anything else (control characters, spaces, non-ASCII, ".", "..", an empty or over-long name)
// gives "" (no icon).
std::string safeIconFileName(std::string_view raw);

// The icon's file in `folder`, joined with a '/' (the folder may or may not end in one).
// "" when `fileName` is not a safe icon name.
std::string iconFilePath(const std::string& folder, std::string_view fileName);

}  // namespace swapline
