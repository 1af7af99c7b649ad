// The entry hook the host calls when it starts the native part: it writes the one debug log line
// of the game (tag "main") and creates the application object, replacing any earlier one.
#pragma once

#include <ostream>

class AppDelegate;

namespace app {

// The tag of the entry hook's log line.
inline constexpr const char* kEntryLogTag = "main";

// Writes "D/main: ..." to `log` (standard error by default), destroys the application object of
// an earlier call and returns the new one, which lives until the next call or the process end.
AppDelegate* enterNativePart(std::ostream* log = nullptr);

// The object of the latest enterNativePart(), or none before the first call.
AppDelegate* currentAppDelegate();

}  // namespace app
