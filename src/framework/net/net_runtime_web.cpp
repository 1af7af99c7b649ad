// The network layer's start and stop in the web build: the browser's fetch needs no global
// set-up, and nothing runs on other threads.
#include "framework/net/net_runtime.h"

#include "framework/net/http_client.h"

namespace fw {
namespace {
int g_inFlight = 0;
}  // namespace

void startNetworking() {}

void beginNetworkWork() {
  ++g_inFlight;
}

void endNetworkWork() {
  --g_inFlight;
}

int networkWorkInFlight() {
  return g_inFlight;
}

// Replies arrive only between frames, when the page's main loop has returned to the browser, so
// a wait here could never end. The page runs in real time and never calls it.
void waitForNetworkWork() {}

void stopNetworkWorkers() {
  HttpClient::shutdownIfStarted();
}

}  // namespace fw
