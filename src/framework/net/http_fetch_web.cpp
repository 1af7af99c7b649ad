#include "framework/net/http_fetch_web.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/runtime/main_thread_queue.h"

namespace fw {
namespace {

// Lives from the start of a request to its end; the C strings handed to fetch point into it.
struct WebFetchJob {
  HttpTransferOptions options;
  WebFetchHandlers handlers;
  std::vector<std::string> headerParts;  // name, value, name, value...
  std::vector<const char*> headerPointers;
};

// "Name: value" lines to the name/value pairs fetch takes. Lines without a colon are dropped.
void splitHeaders(WebFetchJob& job) {
  for (const std::string& line : job.options.headers) {
    std::size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0) continue;
    std::size_t valueStart = line.find_first_not_of(' ', colon + 1);
    job.headerParts.push_back(line.substr(0, colon));
    job.headerParts.push_back(valueStart == std::string::npos ? "" : line.substr(valueStart));
  }
  for (const std::string& part : job.headerParts) job.headerPointers.push_back(part.c_str());
  job.headerPointers.push_back(nullptr);
}

HttpResponse::Result resultOf(const emscripten_fetch_t* fetch, const HttpTransferOptions& options) {
  HttpResponse::Result result;
  result.statusCode = fetch->status;
  if (fetch->status == 0) {
    result.transportCode = kWebFetchNoReply;
    result.errorText = "no reply from " + options.url + " (offline, refused, cross-origin or timed out)";
    return result;
  }
  std::size_t size = static_cast<std::size_t>(fetch->numBytes);
  result.truncated = size > options.maxBodyBytes;
  if (fetch->data) result.body.assign(fetch->data, result.truncated ? options.maxBodyBytes : size);
  if (result.truncated)
    result.errorText = "reply body larger than " + std::to_string(options.maxBodyBytes) + " bytes";
  else if (fetch->status < 200 || fetch->status >= 300)
    result.errorText = "HTTP status " + std::to_string(fetch->status);
  return result;
}

void finished(emscripten_fetch_t* fetch) {
  std::unique_ptr<WebFetchJob> job(static_cast<WebFetchJob*>(fetch->userData));
  HttpResponse::Result result = resultOf(fetch, job->options);
  emscripten_fetch_close(fetch);
  auto done = std::move(job->handlers.onDone);
  MainThreadQueue::getInstance()->post(
      [done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
}

void progressed(emscripten_fetch_t* fetch) {
  auto* job = static_cast<WebFetchJob*>(fetch->userData);
  if (job->handlers.onProgress)
    job->handlers.onProgress(static_cast<std::int64_t>(fetch->dataOffset + fetch->numBytes),
                             static_cast<std::int64_t>(fetch->totalBytes));
}

}  // namespace

void webFetch(const HttpTransferOptions& options, WebFetchHandlers handlers) {
  auto job = std::make_unique<WebFetchJob>();
  job->options = options;
  job->handlers = std::move(handlers);
  splitHeaders(*job);

  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, options.post ? "POST" : "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = options.totalTimeout > 0 ? static_cast<unsigned long>(options.totalTimeout * 1000) : 0;
  attr.requestHeaders = job->headerPointers.data();
  if (options.post) {
    attr.requestData = job->options.body.data();
    attr.requestDataSize = job->options.body.size();
  }
  attr.onsuccess = finished;
  attr.onerror = finished;
  attr.onprogress = progressed;
  attr.userData = job.release();
  emscripten_fetch(&attr, options.url.c_str());
}

}  // namespace fw
