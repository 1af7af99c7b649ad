// The script command `opened`: what the game asked the host to open or share so far, as JSON
// {"urls": [...], "shared": [{"text": ..., "image": ...}, ...]}. A headless run opens and shares
// nothing for real; it only records.
#pragma once

#include <string>

namespace fw {
class Application;
}
class DesktopHost;

namespace app {

// Either may be null (nothing opened, nothing shared).
std::string openedJson(const fw::Application* application, const DesktopHost* host, int indent = 2);

}  // namespace app
