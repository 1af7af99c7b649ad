// The web build's page: the game's main loop in the browser, and the calls the page's script
// and its tests make into the game (window.quiltopia in the shell page).
#pragma once

#include <memory>

#include "framework/render/backend.h"

class DesktopHost;

namespace app {

// Hands the running game to the browser's main loop. Never returns; backend and host live on
// for the page's life.
[[noreturn]] void runPage(std::unique_ptr<fw::Backend> backend, std::shared_ptr<DesktopHost> host);

}  // namespace app
