// The network layer's once-per-process start and its stop at exit.
#include "framework/net/net_runtime.h"

#include <curl/curl.h>

#include <mutex>

#include "framework/net/http_client.h"

namespace fw {

void startNetworking() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void stopNetworkWorkers() {
  HttpClient::shutdownIfStarted();
}

}  // namespace fw
