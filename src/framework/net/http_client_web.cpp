// The HTTP client of the web build: each request goes out through the browser's fetch at once;
// there is no worker thread. Replies are delivered from the main-thread queue, so callbacks run
// on the main thread in a later frame, as on the desktop.
#include <utility>

#include "framework/net/http_client.h"
#include "framework/net/http_fetch_web.h"
#include "framework/net/net_runtime.h"

namespace fw {

// The desktop's queue of transfers for its worker; on the web every request goes out at once,
// so the queue stays empty.
struct HttpClient::Job {};

namespace {

HttpClient* g_started = nullptr;

HttpTransferOptions transferOptionsFor(const HttpRequest& request) {
  HttpTransferOptions options;
  options.url = request.getUrl();
  options.post = request.getMethod() == HttpRequest::Method::Post;
  options.body = request.getBody();
  options.headers = request.getHeaders();
  options.connectTimeout = request.getConnectTimeout();
  options.totalTimeout = request.getTotalTimeout();
  options.maxBodyBytes = request.getMaxBodyBytes();
  return options;
}

}  // namespace

HttpClient* HttpClient::getInstance() {
  static HttpClient* instance = [] {
    auto* client = new HttpClient();
    g_started = client;
    return client;
  }();
  return instance;
}

void HttpClient::shutdownIfStarted() {
  if (g_started) g_started->shutdown();
}

HttpClient::HttpClient() = default;

void HttpClient::send(HttpRequest* request) {
  if (!request) return;
  request->retain();
  ++pending_;
  beginNetworkWork();
  WebFetchHandlers handlers;
  handlers.onDone = [this, request](HttpResponse::Result result) { deliver(request, std::move(result)); };
  webFetch(transferOptionsFor(*request), std::move(handlers));
}

// Replies that arrive after this are dropped: their callbacks never run.
void HttpClient::shutdown() {
  stopping_ = true;
}

// Already on the main thread (the fetch's end came through the main-thread queue).
void HttpClient::deliver(HttpRequest* request, HttpResponse::Result result) {
  endNetworkWork();
  if (!stopping_) {
    auto* response = new HttpResponse(request, std::move(result));
    HttpRequest::Callback callback = request->getCallback();
    if (callback) callback(this, response);
    response->release();
  }
  request->release();
  --pending_;
}

}  // namespace fw
