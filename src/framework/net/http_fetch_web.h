// The web build's HTTP: one request through the browser's fetch (Emscripten's Fetch API). TLS,
// proxies and cross-origin rules are the browser's. A server that refuses cross-origin requests
// fails the request like an unreachable one (no status). No threads: the browser calls back
// between frames, and the outcome is handed to the main-thread queue, so callers hear of it at
// the start of a later frame, as on the desktop.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/net/http_response.h"
#include "framework/net/http_transfer.h"

namespace fw {

// The transport code of a request that got no reply (offline, refused, cross-origin, timed
// out): libcurl's "could not connect", so callers treat it as they treat an unreachable server.
inline constexpr int kWebFetchNoReply = 7;

struct WebFetchHandlers {
  // Bytes received so far and the announced total (0 when unknown); may be empty.
  std::function<void(std::int64_t received, std::int64_t total)> onProgress;
  // Exactly once, from the main-thread queue.
  std::function<void(HttpResponse::Result result)> onDone;
};

// Starts the request described by options (url, method, body, headers, total timeout, body cap;
// the connect and stall settings have no counterpart in the browser).
void webFetch(const HttpTransferOptions& options, WebFetchHandlers handlers);

}  // namespace fw
