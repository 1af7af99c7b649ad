// The browser's main loop (web build): the page cannot loop itself without freezing the tab, so
// the frame function is handed to the browser, which calls it once per display frame
// (requestAnimationFrame) while the page is visible.
#pragma once

#include <functional>

namespace fw {

// Calls frame once per display frame from now on. Never returns: the caller's stack is
// abandoned, so everything frame uses must live outside it.
[[noreturn]] void runBrowserMainLoop(std::function<void()> frame);
// The frame function is not called again.
void stopBrowserMainLoop();

}  // namespace fw
