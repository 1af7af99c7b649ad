// HTTP reply object.
#include "framework/net/http_response.h"

#include <utility>

namespace fw {

// Takes its own reference to the request, so getRequest() stays valid while the response lives,
// even after the client releases its own.
HttpResponse::HttpResponse(HttpRequest* request, Result result)
    : request_(request), result_(std::move(result)) {
  if (request_) request_->retain();
}

HttpResponse::~HttpResponse() {
  if (request_) request_->release();
}

bool HttpResponse::isSucceeded() const {
  return result_.transportCode == 0 && !result_.truncated && result_.statusCode >= 200 &&
         result_.statusCode < 300;
}

}  // namespace fw
