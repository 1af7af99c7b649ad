// Asynchronous HTTP: requests run on one worker thread through libcurl's multi interface; each
// reply is handed back through the main-thread queue, so callbacks run on the main thread in a
// later frame. The CA file for TLS verification comes from the configuration key "http.ca_file".
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/net/http_request.h"
#include "framework/net/http_response.h"

namespace fw {

class HttpTransfer;

class HttpClient {
 public:
  static HttpClient* getInstance();

  // Main thread. Retains request until its callback has run; the request's fields are read now,
  // so later changes to them do not affect this send. The callback alone is read at delivery:
  // an object that goes away before its reply (a closed screen) clears it with
  // setCallback(nullptr), and nothing then reaches the object or its user data.
  void send(HttpRequest* request);

  // Requests sent whose replies have not been delivered yet.
  int pendingCount() const { return pending_; }

#ifndef __EMSCRIPTEN__
  // Main thread. Blocks until the worker has nothing queued or in flight, so the reply of every
  // request sent so far waits in the main-thread queue (or has run). Returns at once after
  // shutdown(). Each transfer ends within its own timeouts, so the wait is bounded by them.
  void waitUntilIdle();
#endif

  // Main thread. Stops the worker, dropping transfers in flight: their callbacks never run and
  // their requests are released. Later sends are not taken. Called on every way out.
  void shutdown();
  // shutdown() on the client if getInstance() ever made it; nothing otherwise.
  static void shutdownIfStarted();

 private:
  struct Job;
  HttpClient();
  void run();
  void startQueued(std::vector<std::unique_ptr<Job>>& active);
  void finishDone(std::vector<std::unique_ptr<Job>>& active);
  void markIdleIfDone(const std::vector<std::unique_ptr<Job>>& active);
  void deliver(HttpRequest* request, HttpResponse::Result result);
  void releaseUnfinished();

  void* multi_ = nullptr;
  std::mutex mutex_;
  std::vector<std::unique_ptr<Job>> queued_;
  // Jobs in flight when the worker stopped; handed over by the worker's end (the join orders it).
  std::vector<std::unique_ptr<Job>> abandoned_;
  // Set by the worker once it holds no transfer and nothing is queued; cleared by send().
  bool idle_ = true;
  std::condition_variable idleChanged_;
  std::thread worker_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> pending_{0};
};

}  // namespace fw
