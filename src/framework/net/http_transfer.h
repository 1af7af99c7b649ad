// One libcurl transfer set up the same way for every caller: TLS peer and host verification
// always on, an optional CA file, connect/total/stall timeouts, http(s) only, and a body cap
// enforced while receiving. The HTTP client drives it through a multi handle; the asset
// updater's worker performs it directly.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/net/http_response.h"

typedef void CURL;
struct curl_slist;

namespace fw {

struct HttpTransferOptions {
  std::string url;
  bool post = false;
  std::string body;
  std::vector<std::string> headers;
  double connectTimeout = 10.0;  // seconds, includes the TLS handshake
  double totalTimeout = 30.0;    // seconds, 0 for none
  long stallSeconds = 0;   // abort when fewer than lowSpeedBytes a second arrive for this long; 0 for never
  long lowSpeedBytes = 1;  // bytes a second below which a transfer counts as stalled
  std::size_t maxBodyBytes = 8u << 20;
  std::string caFile;  // empty: the system's CA bundle
};

class HttpTransfer {
 public:
  // Receives body bytes; false stops the transfer (e.g. a file write failed).
  using Sink = std::function<bool(const char* data, std::size_t size)>;
  // Bytes received so far and the announced total (0 when unknown).
  using Progress = std::function<void(std::int64_t received, std::int64_t total)>;

  // Without a sink the body is collected in memory.
  explicit HttpTransfer(HttpTransferOptions options, Sink sink = {});
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  void setProgress(Progress progress) { progress_ = std::move(progress); }
  // Safe from any thread: the transfer stops at its next progress check.
  void cancel() { cancelled_ = true; }

  // The configured easy handle (null when libcurl could not make one).
  CURL* handle() const { return curl_; }
  // Blocks until the transfer ends.
  HttpResponse::Result perform();
  // The outcome once the transfer ended with libcurl's code.
  HttpResponse::Result finish(int curlCode);
  // The sink refused bytes (the transfer stopped because the body could not be stored).
  bool sinkFailed() const { return sinkFailed_; }

 private:
  void configure();
  static std::size_t onWrite(char* data, std::size_t size, std::size_t count, void* self);
  static int onProgress(void* self, std::int64_t dlTotal, std::int64_t dlNow, std::int64_t, std::int64_t);

  HttpTransferOptions options_;
  Sink sink_;
  Progress progress_;
  CURL* curl_ = nullptr;
  curl_slist* headerList_ = nullptr;
  char errorBuffer_[256] = {};
  std::string body_;
  std::size_t received_ = 0;
  bool overCap_ = false;
  bool sinkFailed_ = false;
  std::atomic<bool> cancelled_{false};
};

}  // namespace fw
