// Process-wide start and stop of the network layer. libcurl's global set-up (and OpenSSL's under
// it) is not thread-safe: it runs once on the main thread before any worker can make a handle,
// and every network worker is stopped and joined before the process leaves main, so no worker is
// still inside curl while exit runs the library and static destructors.
#pragma once

namespace fw {

// Main thread, before any HTTP client or updater starts. Later calls do nothing.
void startNetworking();
// Main thread. Stops the HTTP client's worker if it was ever started (transfers in flight are
// dropped). Updaters are stopped by their owners (their destructors join their workers).
void stopNetworkWorkers();

// Network work started and not yet handed to the main thread (HTTP requests, update runs).
// Any thread. Headless runs wait for it before each frame (waitForNetworkWork) so that what a
// script sees depends on the servers' answers, not on how fast frames run on this machine.
void beginNetworkWork();
void endNetworkWork();
int networkWorkInFlight();
// Main thread: sleeps until no network work is in flight. Each piece of work ends within its
// own timeouts, so the wait is bounded by them.
void waitForNetworkWork();

}  // namespace fw
