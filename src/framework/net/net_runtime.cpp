// The network layer's once-per-process start and its stop at exit.
#include "framework/net/net_runtime.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "framework/net/http_client.h"

namespace fw {

// Runs libcurl's global set-up once per process and keeps an atomic count of network work; begin
// and end calls must come in pairs, because the wait polls that count every millisecond until it
// drops to zero.
void startNetworking() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

namespace {
std::atomic<int> g_inFlight{0};
}  // namespace

void beginNetworkWork() {
  ++g_inFlight;
}

void endNetworkWork() {
  --g_inFlight;
}

int networkWorkInFlight() {
  return g_inFlight.load();
}

void waitForNetworkWork() {
  while (g_inFlight.load() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void stopNetworkWorkers() {
  HttpClient::shutdownIfStarted();
}

}  // namespace fw
