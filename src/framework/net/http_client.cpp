// The HTTP client's worker loop and reply delivery.
#include "framework/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>

#include "framework/net/http_transfer.h"
#include "framework/net/net_runtime.h"
#include "framework/runtime/config.h"
#include "framework/runtime/main_thread_queue.h"

namespace fw {

// A transfer in flight. The request pointer is only used again on the main thread.
struct HttpClient::Job {
  HttpRequest* request;
  std::unique_ptr<HttpTransfer> transfer;
};

namespace {

std::atomic<HttpClient*> g_started{nullptr};

HttpTransferOptions transferOptionsFor(const HttpRequest& request) {
  HttpTransferOptions options;
  options.url = request.getUrl();
  options.post = request.getMethod() == HttpRequest::Method::Post;
  options.body = request.getBody();
  options.headers = request.getHeaders();
  options.connectTimeout = request.getConnectTimeout();
  options.totalTimeout = request.getTotalTimeout();
  options.maxBodyBytes = request.getMaxBodyBytes();
  options.caFile = Config::getInstance()->get("http.ca_file");
  return options;
}

}  // namespace

HttpClient* HttpClient::getInstance() {
  // Never destroyed; the worker is stopped by shutdown(), at the latest when the process exits.
  static HttpClient* instance = [] {
    auto* client = new HttpClient();
    g_started = client;
    std::atexit(shutdownIfStarted);
    return client;
  }();
  return instance;
}

void HttpClient::shutdownIfStarted() {
  if (HttpClient* client = g_started.load()) client->shutdown();
}

HttpClient::HttpClient() {
  startNetworking();  // a no-op when the program already did it on its main thread
  multi_ = curl_multi_init();
  worker_ = std::thread([this] { run(); });
}

void HttpClient::send(HttpRequest* request) {
  // After shutdown no worker would ever finish the request: it is not taken.
  if (!request || stopping_) return;
  request->retain();
  ++pending_;
  beginNetworkWork();  // ended by deliver(), once the reply waits in the main-thread queue
  auto job =
      std::make_unique<Job>(Job{request, std::make_unique<HttpTransfer>(transferOptionsFor(*request))});
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queued_.push_back(std::move(job));
    idle_ = false;
  }
  curl_multi_wakeup(multi_);
}

void HttpClient::waitUntilIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  idleChanged_.wait(lock, [this] { return idle_ || stopping_; });
}

void HttpClient::shutdown() {
  if (stopping_.exchange(true)) return;
  curl_multi_wakeup(multi_);
  if (worker_.joinable()) worker_.join();
  releaseUnfinished();
}

// Main thread, the worker joined: the requests it never started or left in flight are released
// without their callbacks, so none outlives the client (and what their callbacks hold goes too).
void HttpClient::releaseUnfinished() {
  std::vector<std::unique_ptr<Job>> jobs = std::move(abandoned_);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& job : queued_) jobs.push_back(std::move(job));
    queued_.clear();
  }
  for (auto& job : jobs) {
    job->transfer.reset();
    job->request->release();
    --pending_;
    endNetworkWork();
  }
}

void HttpClient::run() {
  std::vector<std::unique_ptr<Job>> active;
  while (!stopping_) {
    startQueued(active);
    int running = 0;
    curl_multi_perform(multi_, &running);
    finishDone(active);
    markIdleIfDone(active);
    curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
  }
  for (auto& job : active) {
    curl_multi_remove_handle(multi_, job->transfer->handle());
    job->transfer.reset();
  }
  abandoned_ = std::move(active);  // their requests are released on the main thread
  // Under the lock, so a waiter is either blocked already or sees stopping_ when it checks.
  std::lock_guard<std::mutex> lock(mutex_);
  idleChanged_.notify_all();
}

// Worker thread, after a round of finished transfers: with none left in flight and none queued,
// every reply so far has been posted.
void HttpClient::markIdleIfDone(const std::vector<std::unique_ptr<Job>>& active) {
  if (!active.empty()) return;
  std::lock_guard<std::mutex> lock(mutex_);
  if (!queued_.empty() || idle_) return;
  idle_ = true;
  idleChanged_.notify_all();
}

void HttpClient::startQueued(std::vector<std::unique_ptr<Job>>& active) {
  std::vector<std::unique_ptr<Job>> fresh;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    fresh.swap(queued_);
  }
  for (auto& job : fresh) {
    CURL* handle = job->transfer->handle();
    if (!handle || curl_multi_add_handle(multi_, handle) != CURLM_OK) {
      deliver(job->request, job->transfer->finish(CURLE_FAILED_INIT));
      continue;
    }
    active.push_back(std::move(job));
  }
}

void HttpClient::finishDone(std::vector<std::unique_ptr<Job>>& active) {
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    CURL* handle = msg->easy_handle;
    int code = msg->data.result;
    auto it = std::find_if(active.begin(), active.end(),
                           [handle](const auto& job) { return job->transfer->handle() == handle; });
    if (it == active.end()) continue;
    curl_multi_remove_handle(multi_, handle);
    deliver((*it)->request, (*it)->transfer->finish(code));
    active.erase(it);
  }
}

// Worker thread: hands the outcome to the main thread, where the response object is made, the
// callback runs and the request is released.
void HttpClient::deliver(HttpRequest* request, HttpResponse::Result result) {
  MainThreadQueue::getInstance()->post([this, request, result = std::move(result)]() mutable {
    auto* response = new HttpResponse(request, std::move(result));
    // A copy runs, so a callback that replaces or clears the request's callback keeps its own
    // captures alive until it returns.
    HttpRequest::Callback callback = request->getCallback();
    if (callback) callback(this, response);
    response->release();
    request->release();
    --pending_;
  });
  endNetworkWork();
}

}  // namespace fw
